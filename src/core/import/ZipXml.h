#pragma once

// Zip packages and namespace-aware XML scanning for the .xlsx and .ods readers, on liborcus.

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orcus {
class zip_archive;
class zip_archive_stream_blob;
} // namespace orcus

namespace orbisk::readers {

// The parts of a zip package held in memory. Errors name the workbook file.
class ZipPackage {
public:
    ZipPackage(const QString &path, const QByteArray &content);
    ~ZipPackage();

    bool contains(const QString &part) const;
    // Throws Error (Input) when the part is missing or cannot be unpacked.
    QByteArray read(const QString &part) const;

private:
    QString m_path;
    QByteArray m_content;
    std::unique_ptr<orcus::zip_archive_stream_blob> m_stream;
    std::unique_ptr<orcus::zip_archive> m_archive;
    std::vector<QString> m_parts;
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
