/*
 * Turns the command line into HostOptions, or throws kInvalidArgument at the first argument it
 * cannot accept. parseHostOptions splits names from values and handles the plain switches;
 * setOption checks and stores the values. A repeated option overwrites the earlier value.
 */
#include "host/window/options.h"

#include "host/window/menu/menu.h"

namespace dms {
namespace {

void setOption(HostOptions& options, const QString& name, const QString& value) {
    if (value.isEmpty())
        throw Error(kInvalidArgument, QString("Volbě %1 chybí hodnota.").arg(name));
    if (name == "--data") {
        options.data = value;
    } else if (name == "--order") {
        options.order = value;
    } else if (name == "--modely") {
        options.modely = value;
    } else if (name == "--user") {
        bool isNumber = false;
        // Negative numbers pass, so -1 is accepted; "2a" fails as a whole.
        options.user = value.toInt(&isNumber);
        if (!isNumber)
            throw Error(kInvalidArgument, QString("'%1' není číslo uživatele.").arg(value));
    } else if (value == "list") {
        // From here on the option is taken to be --open. Another name added to kWithValue needs
        // its own branch above, or its value would be looked up as a form.
        options.list = true;
    } else if (findMenuEntry(value)) {
        // Only names that findMenuEntry knows get in; showWorkshop relies on this when it
        // dereferences the same lookup.
        options.open = value;
    } else {
        throw Error(kInvalidArgument,
                    QString("Formulář '%1' neexistuje; jejich názvy vypíše --open list.").arg(value));
    }
}

}  // namespace

HostOptions parseHostOptions(const QStringList& arguments) {
    static const QStringList kWithValue{"--data", "--order", "--user", "--open", "--modely"};
    HostOptions options;
    // The index also moves inside the loop, when a value stands in the argument after its option.
    // A next argument beginning with two dashes is not taken as a value, so "--order --init" is
    // refused, while "--user -1" works. Past the end value() gives an empty string, which
    // setOption refuses.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Only the first equals sign divides: "--order=A=1" gives the name "--order" and the value
        // "A=1". A switch with a value, such as "--init=1", is unknown.
        const QString name = argument.section(u'=', 0, 0);
        if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--init")
            options.init = true;
        else if (!kWithValue.contains(name))
            throw Error(kInvalidArgument, QString("Neznámá volba '%1'.").arg(argument));
        else if (name != argument)
            setOption(options, name, argument.section(u'=', 1));
        else
            setOption(options, name,
                      arguments.value(i + 1).startsWith("--") ? QString() : arguments.value(++i));
    }
    return options;
}

QString hostUsage() {
    return R"(Použití: Didir214 [volby]

Servisní prohlídky v ukázkové hostitelské aplikaci.

  --data DIR     Datová složka; výchozí je workshop-data vedle složky build.
                 Prázdnou složku program naplní ukázkovými daty.
  --init         Jen připraví data a skončí. Nepotřebuje displej.
  --order CZAK   Vybere zakázku s tímto číslem.
  --user ID      Přihlásí uživatele: 1 poradce, 2 skladník, 3 učeň, -1 správce.
                 Bez této volby je každá další spuštěná kopie dalším uživatelem.
  --open NAME    Otevře rovnou formulář této třídy, nebo prohlídky (vadudodu).
  --open list    Vypíše názvy, které lze otevřít, a skončí.
  --modely XLS   Nahradí typy prohlídek v katalogu řádky sešitu modelů a skončí.
  --help         Vypíše tuto nápovědu.)";
}

}  // namespace dms
