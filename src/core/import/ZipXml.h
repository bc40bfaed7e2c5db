#pragma once

// Zip packages (libzip) and namespace-aware XML scanning (liborcus) for the .xlsx and .ods
// readers.

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace orbisk::readers {

// The parts of a zip package held in memory. Errors name the workbook file.
class ZipPackage {
public:
    // Throws Error (Input) when the package's directory is damaged or inconsistent.
    ZipPackage(const QString &path, const QByteArray &content);
    ~ZipPackage();
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    bool contains(const QString &part) const;
    // The part's content, checked against its size and CRC. Throws Error (Input) when the part
    // is missing, larger than kMaxWorkbookBytes or damaged.
    QByteArray read(const QString &part) const;

private:
    struct Discard {
        void operator()(zip *archive) const;
    };
    QString m_path;
    QByteArray m_content; // the archive reads from this buffer
    std::unique_ptr<zip, Discard> m_archive;
};

struct XmlAttribute {
    int ns; // index into the scan's namespace list, -1 for any other
    std::string name;
    std::string value;
};
using XmlAttributes = std::vector<XmlAttribute>;

const std::string *findAttribute(const XmlAttributes &attributes, int ns, std::string_view name);

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void startElement(int ns, std::string_view name, const XmlAttributes &attributes) = 0;
    virtual void endElement(int ns, std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;
};

// Walks the document; namespaces are reported as their index in `namespaces`.
// Throws Error (Input) naming `path` and `part` for malformed XML.
void scanXml(const QString &path, const QString &part, const QByteArray &xml,
             const std::vector<std::string_view> &namespaces, XmlHandler &handler);

// Numbers as the formats write them ("12", "12.5", "1.25E1"), independent of the locale.
bool parseXmlNumber(std::string_view text, double &value);

} // namespace orbisk::readers
