#pragma once

#include <QWidget>

namespace orbisk::app {

// A page of the page control "Saisons". Pages whose view has a chart can show it in place of
// their grid (Bt_Grafik).
class ViewPage : public QWidget {
    Q_OBJECT
public:
    explicit ViewPage(const QString &name, QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(name);
    }

    virtual bool hasChart() const { return false; }
    virtual void setChartShown(bool) {}
    virtual bool chartShown() const { return false; }
};

} // namespace orbisk::app
