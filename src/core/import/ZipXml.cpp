#include "import/ZipXml.h"

#include "import/ReaderSupport.h"

#include <orcus/sax_ns_parser.hpp>
#include <orcus/xml_namespace.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <exception>
#include <iterator>
#include <stdexcept>

namespace orbisk::readers {

ZipPackage::ZipPackage(const QString &path, const QByteArray &content)
    : m_path(path), m_content(content)
{
    try {
        m_stream = std::make_unique<orcus::zip_archive_stream_blob>(
            reinterpret_cast<const uint8_t *>(m_content.constData()),
            static_cast<std::size_t>(m_content.size()));
        m_archive = std::make_unique<orcus::zip_archive>(m_stream.get());
        m_archive->load();
        const std::size_t count = m_archive->get_file_entry_count();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view name = m_archive->get_file_entry_name(i);
            m_parts.push_back(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
    } catch (const std::exception &) {
        throw unreadable(path, QStringLiteral("das Zip-Archiv ist beschädigt oder unvollständig"));
    }
}

ZipPackage::~ZipPackage() = default;

bool ZipPackage::contains(const QString &part) const
{
    for (const QString &name : m_parts) {
        if (name == part)
            return true;
    }
    return false;
}

QByteArray ZipPackage::read(const QString &part) const
{
    if (!contains(part))
        throw unreadable(m_path, QStringLiteral("der Teil \"%1\" fehlt").arg(part));
    std::vector<unsigned char> buffer;
    bool ok = false;
    try {
        const QByteArray name = part.toUtf8();
        ok = m_archive->read_file_entry(
            std::string_view(name.constData(), static_cast<std::size_t>(name.size())), buffer);
    } catch (const std::exception &) {
        ok = false;
    }
    if (!ok)
        throw unreadable(m_path,
                         QStringLiteral("der Teil \"%1\" kann nicht entpackt werden").arg(part));
    return QByteArray(reinterpret_cast<const char *>(buffer.data()),
                      static_cast<qsizetype>(buffer.size()));
}

const std::string *findAttribute(const XmlAttributes &attributes, int ns, std::string_view name)
{
    for (const XmlAttribute &attribute : attributes) {
        if (attribute.ns == ns && attribute.name == name)
            return &attribute.value;
    }
    return nullptr;
}

namespace {

// Adapts orcus's SAX callbacks (attributes arrive before their element) to XmlHandler.
class SaxAdapter {
public:
    SaxAdapter(XmlHandler &handler, std::vector<orcus::xmlns_id_t> known)
        : m_handler(handler), m_known(std::move(known))
    {
    }

    void doctype(const orcus::sax::doctype_declaration &) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
    void attribute(std::string_view, std::string_view) {}

    void attribute(const orcus::sax_ns_parser_attribute &attribute)
    {
        m_attributes.push_back(
            {code(attribute.ns), std::string(attribute.name), std::string(attribute.value)});
    }

    void start_element(const orcus::sax_ns_parser_element &element)
    {
        m_handler.startElement(code(element.ns), element.name, m_attributes);
        m_attributes.clear();
    }

    void end_element(const orcus::sax_ns_parser_element &element)
    {
        m_handler.endElement(code(element.ns), element.name);
    }

    void characters(std::string_view text, bool) { m_handler.characters(text); }

private:
    int code(orcus::xmlns_id_t ns) const
    {
        for (std::size_t i = 0; i < m_known.size(); ++i) {
            if (m_known[i] == ns)
                return static_cast<int>(i);
        }
        return -1;
    }

    XmlHandler &m_handler;
    std::vector<orcus::xmlns_id_t> m_known;
    XmlAttributes m_attributes;
};

} // namespace

void scanXml(const QString &path, const QString &part, const QByteArray &xml,
             const std::vector<std::string_view> &namespaces, XmlHandler &handler)
{
    try {
        // Identifiers from one repository are the same pointer for the same URI.
        orcus::xmlns_repository repository;
        orcus::xmlns_context lookup = repository.create_context();
        std::vector<orcus::xmlns_id_t> known;
        static const std::string_view aliases[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
        if (namespaces.size() > std::size(aliases))
            throw std::logic_error("scanXml: too many namespaces");
        for (std::size_t i = 0; i < namespaces.size(); ++i)
            known.push_back(lookup.push(aliases[i], namespaces[i]));
        orcus::xmlns_context context = repository.create_context();
        SaxAdapter adapter(handler, std::move(known));
        orcus::sax_ns_parser<SaxAdapter> parser(
            xml.constData(), static_cast<std::size_t>(xml.size()), context, adapter);
        parser.parse();
    } catch (const Error &) {
        throw;
    } catch (const std::exception &e) {
        throw unreadable(path, QStringLiteral("der Teil \"%1\" ist kein gültiges XML (%2)")
                                   .arg(part, QString::fromUtf8(e.what())));
    }
}

bool parseXmlNumber(std::string_view text, double &value)
{
    bool ok = false;
    value = QByteArray(text.data(), static_cast<qsizetype>(text.size())).trimmed().toDouble(&ok);
    return ok;
}

} // namespace orbisk::readers
