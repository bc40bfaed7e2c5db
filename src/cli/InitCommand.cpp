/*
 * Creates the fixed tables in a new league database and refuses one that already holds tables.
 */
#include "Command.h"

#include "Error.h"

namespace orbisk::cli {

static int runInit(Context &context)
{
    context.expectNoMoreArgs();
    // The default mode requires an existing database; Create is needed since this one usually does
    // not exist yet.
    auto store = context.openStore(TDatenmodul1::OpenMode::Create);
    QStringList tables;
    store->ListTables(tables);
    // A single table of whatever name is enough to stop, so CreateFixedTables runs only on an
    // empty database.
    if (!tables.isEmpty())
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Die Datenbank %1 enthält bereits Tabellen; sie bleibt unverändert.")
                .arg(context.databasePath()));
    store->CreateFixedTables();
    context.out << "Neue Liga-Datenbank angelegt: " << context.databasePath() << '\n';
    return 0;
}

static Registration init("init",
                         "init\n"
                         "die festen Tabellen in einer neuen Datenbank anlegen",
                         runInit);

} // namespace orbisk::cli
