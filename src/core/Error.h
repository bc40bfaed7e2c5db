#pragma once

#include <QString>

#include <stdexcept>

namespace orbisk {

// The one error type of the core. Front ends show message() to the user.
class Error : public std::runtime_error {
public:
    enum class Kind {
        Database, // a statement failed or the database is not in the expected form
        Range,    // a value does not fit where it is stored, or an index is outside a list
        Input,    // bad input from outside: a wrong year, a malformed workbook, a bad argument
        File,     // a file is missing or cannot be read or written
        Busy,     // another program holds the database's lock for longer than we wait
    };

    // `detail`: the technical text behind the message (a driver's report, a statement), for
    // those who ask for it; the message alone must tell the user what is wrong.
    Error(Kind kind, const QString &message, const QString &detail = QString())
        : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message),
          m_detail(detail)
    {
    }

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    const QString &detail() const { return m_detail; }

    static Error range(const QString &what)
    {
        return Error(Kind::Range, QStringLiteral("Bereichsfehler: %1").arg(what));
    }

private:
    Kind m_kind;
    QString m_message;
    QString m_detail;
};

} // namespace orbisk
