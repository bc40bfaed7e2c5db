/*
 * Opens a zip package held in memory with libzip, unpacks single parts of it under a size cap, and
 * feeds XML through orcus's SAX parser to an XmlHandler. A ZipPackage finds each part by name in
 * the archive its constructor opened; the bytes that read returns are in the form scanXml takes.
 * During a scan, SaxAdapter collects attributes until their element starts and turns orcus's
 * namespace identifiers into list positions, which findAttribute then compares. Failures leave as
 * exceptions: shortage of memory is kept apart from a damaged file, and the German fragments
 * chosen here complete the message about the file or part.
 */
#include "import/ZipXml.h"

#include "import/ReaderSupport.h"

#include <orcus/sax_ns_parser.hpp>
#include <orcus/xml_namespace.hpp>

#include <zip.h>

#include <exception>
#include <iterator>
#include <new>
#include <stdexcept>

namespace orbisk::readers {
namespace {

// What libzip's error on opening the archive says about the file, in German; libzip's own text
// is the detail.
QString archiveProblem(int code)
{
    // Each text is a clause about the file ("sie", "ihr"), so a new case has to fit the same
    // sentence. ZIP_ER_MEMORY does not get here, as the constructor handles it first.
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("sie ist kein Zip-Archiv");
    case ZIP_ER_INCONS:
        return QStringLiteral("das Inhaltsverzeichnis ihres Zip-Archivs passt nicht zu seinem "
                              "Inhalt");
    case ZIP_ER_EOF:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return QStringLiteral("sie ist unvollständig");
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("sie ist ein Teil eines mehrteiligen Zip-Archivs");
    default:
        return QStringLiteral("ihr Zip-Archiv ist beschädigt");
    }
}

// The same for an error while a part is unpacked: what follows "der Teil "…"".
QString partProblem(int code)
{
    // Each text starts with its verb because the part's name stands before it. No password is set
    // on the archive in this class, so all three encryption codes come down to the same message.
    switch (code) {
    case ZIP_ER_CRC:
        return QStringLiteral("ist beschädigt (seine Prüfsumme stimmt nicht)");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return QStringLiteral("ist beschädigt (seine gepackten Daten sind fehlerhaft)");
    case ZIP_ER_EOF:
        return QStringLiteral("ist unvollständig");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("ist mit einem unbekannten Verfahren gepackt");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("ist verschlüsselt");
    default:
        return QStringLiteral("ist beschädigt");
    }
}

// The string belongs to the error object, so this copy has to be taken before zip_error_fini.
QString zipText(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

} // namespace

// The 0 passed to zip_source_buffer_create means libzip neither copies nor frees the buffer.
// m_content must therefore stay unchanged while the archive is open and outlive it; it is declared
// before m_archive, so it is destroyed after it.
ZipPackage::ZipPackage(const QString &path, const QByteArray &content)
    : m_path(path), m_content(content)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(
        m_content.constData(), static_cast<zip_uint64_t>(m_content.size()), 0, &error);
    // Consistency checks compare every entry's local header with the central directory.
    zip_t *archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    // An opened archive takes over the source, but after a failed open it still belongs to the
    // caller and is freed here. Code and text are taken out of the error object before it is
    // finished, since the exceptions are built from them afterwards.
    if (!archive) {
        zip_source_free(source);
        const int code = zip_error_code_zip(&error);
        const QString detail = zipText(&error);
        zip_error_fini(&error);
        if (code == ZIP_ER_MEMORY)
            throw outOfMemory(path, detail);
        throw unreadable(path, archiveProblem(code), detail);
    }
    zip_error_fini(&error);
    m_archive.reset(archive);
}

ZipPackage::~ZipPackage() = default;

// The archive is only read, so it is dropped with zip_discard, which writes nothing back, rather
// than with zip_close.
void ZipPackage::Discard::operator()(zip *archive) const
{
    zip_discard(archive);
}

// With flags 0 the full name inside the archive must match, including case and folders; a missing
// part gives a negative index.
bool ZipPackage::contains(const QString &part) const
{
    return zip_name_locate(m_archive.get(), part.toUtf8().constData(), 0) >= 0;
}

// Goes from name to index, then checks the declared size, allocates exactly that much and reads
// until libzip reports the end. A part is returned whole or not at all: each mismatch throws.
QByteArray ZipPackage::read(const QString &part) const
{
    const zip_int64_t index = zip_name_locate(m_archive.get(), part.toUtf8().constData(), 0);
    if (index < 0)
        throw unreadable(m_path, QStringLiteral("der Teil \"%1\" fehlt").arg(part));
    // This and unpackError only build the Error; the throw stands at the place of use.
    const auto damaged = [&](const QString &what, const QString &detail = QString()) {
        return unreadable(m_path, QStringLiteral("der Teil \"%1\" %2").arg(part, what), detail);
    };
    // A libzip error while the part is unpacked.
    const auto unpackError = [&](zip_error_t *error) {
        const int code = zip_error_code_zip(error);
        if (code == ZIP_ER_MEMORY)
            return outOfMemory(m_path, zipText(error));
        return damaged(partProblem(code), zipText(error));
    };
    // libzip marks in `valid` which fields it filled in, so the size counts only when
    // ZIP_STAT_SIZE is set.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        throw damaged(QStringLiteral("ist nicht lesbar"));
    // The size is the file's claim: it is checked before anything is allocated for it.
    if (stat.size > static_cast<zip_uint64_t>(kMaxWorkbookBytes))
        throw damaged(QStringLiteral("wäre entpackt größer als %1 MB")
                          .arg(QString::number(kMaxWorkbookBytes >> 20)));

    // Closes the entry on the throwing paths below as well as on the normal return.
    struct Close {
        void operator()(zip_file_t *file) const { zip_fclose(file); }
    };
    std::unique_ptr<zip_file_t, Close> file(
        zip_fopen_index(m_archive.get(), static_cast<zip_uint64_t>(index), 0));
    if (!file)
        throw unpackError(zip_get_error(m_archive.get()));
    // The bytes may start uninitialized because data is returned only once `filled` has reached
    // its full size.
    QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    qsizetype filled = 0;
    // Reading to the end lets libzip compare the data with the entry's CRC and size.
    char probe[1];
    // Once the buffer is full, one more byte is requested into `probe`. For a declared size of 5,
    // five bytes fill the buffer and the next read must give 0; a 1 means the part is longer than
    // declared. If the data ends after 3 bytes, the loop stops with filled at 3 and the check
    // below refuses it. An empty part goes straight to the probe.
    while (true) {
        const bool full = filled == data.size();
        const zip_int64_t n = full ? zip_fread(file.get(), probe, sizeof probe)
                                   : zip_fread(file.get(), data.data() + filled,
                                               static_cast<zip_uint64_t>(data.size() - filled));
        // Read errors, a wrong CRC among them, are kept on the open entry, whereas a failed
        // zip_fopen_index leaves its error on the archive.
        if (n < 0)
            throw unpackError(zip_file_get_error(file.get()));
        if (n == 0)
            break;
        if (full)
            throw damaged(QStringLiteral("ist länger als angegeben"));
        filled += static_cast<qsizetype>(n);
    }
    if (filled != data.size())
        throw damaged(QStringLiteral("ist kürzer als angegeben"));
    return data;
}

// The result points into `attributes` and is valid only as long as that list is; inside
// startElement that means until the call returns. Null means the attribute is absent, which
// differs from a present but empty value.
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
    // The order of `known` matters: the position of an identifier is the number the handler
    // receives.
    SaxAdapter(XmlHandler &handler, std::vector<orcus::xmlns_id_t> known)
        : m_handler(handler), m_known(std::move(known))
    {
    }

    // The parser template calls these, so they must exist even though they do nothing. The
    // two-argument attribute overload receives those of declarations such as <?xml
    // version="1.0"?>, which belong to no element.
    void doctype(const orcus::sax::doctype_declaration &) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
    void attribute(std::string_view, std::string_view) {}

    // Name and value are copied, as they are handed on only with the start_element that follows.
    void attribute(const orcus::sax_ns_parser_attribute &attribute)
    {
        m_attributes.push_back(
            {code(attribute.ns), std::string(attribute.name), std::string(attribute.value)});
    }

    void start_element(const orcus::sax_ns_parser_element &element)
    {
        // The list is cleared after the call so that the next element does not inherit these
        // attributes. A handler must copy whatever it needs later.
        m_handler.startElement(code(element.ns), element.name, m_attributes);
        m_attributes.clear();
    }

    void end_element(const orcus::sax_ns_parser_element &element)
    {
        m_handler.endElement(code(element.ns), element.name);
    }

    void characters(std::string_view text, bool) { m_handler.characters(text); }

private:
    // Compares identifiers, not URIs. With two namespaces listed, an element in the second gives
    // 1, and one in an unlisted namespace or in none gives -1.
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
        // This context serves only to obtain the identifiers. The parser gets its own below, so
        // the aliases cannot act as prefixes in the document.
        orcus::xmlns_context lookup = repository.create_context();
        std::vector<orcus::xmlns_id_t> known;
        // The aliases are arbitrary, since a document's own prefixes do not matter; their number
        // limits how many namespaces a scan can ask for.
        static const std::string_view aliases[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
        if (namespaces.size() > std::size(aliases))
            throw std::logic_error("scanXml: too many namespaces");
        for (std::size_t i = 0; i < namespaces.size(); ++i)
            known.push_back(lookup.push(aliases[i], namespaces[i]));
        orcus::xmlns_context context = repository.create_context();
        SaxAdapter adapter(handler, std::move(known));
        orcus::sax_ns_parser<SaxAdapter> parser(
            xml.constData(), static_cast<std::size_t>(xml.size()), context, adapter);
        // The handler's methods run inside this call, so what they throw passes through the catch
        // clauses below; an Error from a handler goes on unchanged.
        parser.parse();
    } catch (const Error &) {
        throw;
    } catch (const std::bad_alloc &) {
        throw; // the reader's limit, not the file's form
    } catch (const std::exception &e) {
        throw unreadable(path, QStringLiteral("der Teil \"%1\" ist kein gültiges XML").arg(part),
                         QString::fromUtf8(e.what()));
    }
}

// Surrounding white space is ignored, so " 1.25E1 " gives 12.5. Empty or malformed text returns
// false and sets `value` to 0, so the result has to be checked before the value is used.
bool parseXmlNumber(std::string_view text, double &value)
{
    bool ok = false;
    value = QByteArray(text.data(), static_cast<qsizetype>(text.size())).trimmed().toDouble(&ok);
    return ok;
}

} // namespace orbisk::readers
