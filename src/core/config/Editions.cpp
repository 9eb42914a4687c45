/*
 * Supplies the names and addresses by which the editions differ, and makes the configuration for
 * an edition number. The shared getters of AConfiguration call these overrides, so the product
 * name decides the data folder and the short name the mutex name. Editions 1 to 3 derive from
 * edition 0 and inherit its INI, password and temporary database names; edition 4 stands directly
 * on AConfiguration and brings its own.
 */
#include "core/config/Editions.h"

#include "core/config/MakerAddresses.h"

// Edition 0 ----------------------------------------------------------------

QString ConfigurationLumeno::getProductName() const { return QStringLiteral("Lumeno Zevra"); }
QString ConfigurationLumeno::getShortName() const { return QStringLiteral("Lumeno"); }
QString ConfigurationLumeno::getInstallerFileName() const { return QStringLiteral("lumeno_setup.exe"); }
// Replaces the shared "/Wersje/" form with a file at the top of the site; derived editions inherit
// this address unless they override it.
QString ConfigurationLumeno::getVersionFileAddress() const { return getWebSite() + QStringLiteral("/lumeno.ver"); }
// Editions 1 to 3 use this name too. Their INI files stay apart because each lies in the data
// folder of its own product name.
QString ConfigurationLumeno::getIniFileName() const { return QStringLiteral("Lumeno.ini"); }
QString ConfigurationLumeno::getPasswordFileName() const { return QStringLiteral("Lumeno8.dat"); }
QString ConfigurationLumeno::getTemporaryDatabaseName() const { return QStringLiteral("Lumenotmp.fdb"); }

// Builds one text, newest version first. Each heading starts with the product name, each entry
// brings its own line break, and a blank line parts the versions, so a new block at the top must
// end in "\n\n".
QString ConfigurationLumeno::getWhatsNewText() const {
  const QString product = getProductName();
  return product + QStringLiteral(
                       " 2017.02:"
                       "\n- plik JPK_VAT w wersji obowiązującej od 2017 roku"
                       "\n- wyszukiwanie firm w bazie GUS po numerze NIP lub REGON"
                       "\n- kolorowanie nieopłaconych dokumentów w archiwum"
                       "\n\n") +
         product + QStringLiteral(
                       " 2017.01:"
                       "\n- faktury VAT RR z korektami"
                       "\n- kursy walut NBP i EBC pobierane przy wystawianiu dokumentu"
                       "\n\n") +
         product + QStringLiteral(
                       " 2016.04:"
                       "\n- wysyłanie dokumentów pocztą e-mail w formacie PDF"
                       "\n- automatyczna archiwizacja danych do wskazanego folderu"
                       "\n\n") +
         product + QStringLiteral(
                       " 2016.03:"
                       "\n- terminarz tygodniowy"
                       "\n- wydruk kopert dla wybranych nabywców");
}

// Edition 1 ----------------------------------------------------------------

QString ConfigurationVindel::getProductName() const { return QStringLiteral("Vindel Zevra"); }
QString ConfigurationVindel::getShortName() const { return QStringLiteral("Vindel"); }
QString ConfigurationVindel::getInstallerFileName() const { return QStringLiteral("vindel_setup.exe"); }
// Needed because edition 0 stands between this class and the shared form; without it the address
// would be that of lumeno.ver.
QString ConfigurationVindel::getVersionFileAddress() const {
  return getWebSite() + QStringLiteral("/Wersje/Vindel.ver");
}
// Without this override the edition would show edition 0's news under its own product name, since
// the headings call the virtual getProductName.
QString ConfigurationVindel::getWhatsNewText() const { return {}; }

// Edition 2 ----------------------------------------------------------------

QString ConfigurationTocarra::getProductName() const { return QStringLiteral("Tocarra Zevra"); }
QString ConfigurationTocarra::getShortName() const { return QStringLiteral("Tocarra"); }
QString ConfigurationTocarra::getInstallerFileName() const { return QStringLiteral("tocarra_setup.exe"); }
// The qualified call passes over edition 0's override and returns to the shared form, which yields
// "/Wersje/Tocarra.ver".
QString ConfigurationTocarra::getVersionFileAddress() const { return AConfiguration::getVersionFileAddress(); }
QString ConfigurationTocarra::getWhatsNewText() const { return {}; }

// Edition 3 ----------------------------------------------------------------

QString ConfigurationMarquell::getWebSite() const { return QString::fromLatin1(maker::kPremiumWebSite); }
// The path is written out again here and on the contact page, so a change of either path in
// AConfiguration does not reach this edition.
QString ConfigurationMarquell::getShopPage() const { return getWebSite() + QStringLiteral("/sklep"); }
QString ConfigurationMarquell::getContactPage() const { return getWebSite() + QStringLiteral("/kontakt"); }
QString ConfigurationMarquell::getProductName() const { return QStringLiteral("Marquell"); }
// Gives "LumenoMutex" just as edition 0 does, while the data folders still differ through the
// product name.
QString ConfigurationMarquell::getShortName() const { return QStringLiteral("Lumeno"); }
QString ConfigurationMarquell::getInstallerFileName() const { return QStringLiteral("marquell_setup.exe"); }
// The shared form would not do here: with the short name above it would give "/Wersje/Lumeno.ver".
QString ConfigurationMarquell::getVersionFileAddress() const {
  return getWebSite() + QStringLiteral("/marquell.ver");
}
QString ConfigurationMarquell::getWhatsNewText() const { return {}; }

// Edition 4 ----------------------------------------------------------------

QString ConfigurationPelindor::getProductName() const { return QStringLiteral("Kestrom"); }
// The data and temp folders still carry the product name, "Kestrom".
QString ConfigurationPelindor::getDisplayName() const { return QStringLiteral("Pelindor Firmowe"); }
// Also feeds the inherited version address, which becomes "/Wersje/Pelindor.ver".
QString ConfigurationPelindor::getShortName() const { return QStringLiteral("Pelindor"); }
// Names both the template and the working database, as both paths are built from it.
QString ConfigurationPelindor::getDatabaseFileName() const { return QStringLiteral("Kestrom.fdb"); }
QString ConfigurationPelindor::getInstallerFileName() const { return QStringLiteral("pelindor_setup.exe"); }
QString ConfigurationPelindor::getWhatsNewText() const { return {}; }
QString ConfigurationPelindor::getIniFileName() const { return QStringLiteral("Kestrom.ini"); }
QString ConfigurationPelindor::getPasswordFileName() const { return QStringLiteral("Pelindor.dat"); }
QString ConfigurationPelindor::getTemporaryDatabaseName() const { return QStringLiteral("Pelindortmp.fdb"); }

// Factory ------------------------------------------------------------------

ReleasePtr<IConfiguration> newConfiguration(int edition, const QString& version, const QString& programPath) {
  // The number is also handed to the constructor, so getEdition returns the one that chose the
  // class.
  switch (edition) {
    case 0: return ReleasePtr<IConfiguration>(new ConfigurationLumeno(edition, version, programPath));
    case 1: return ReleasePtr<IConfiguration>(new ConfigurationVindel(edition, version, programPath));
    case 2: return ReleasePtr<IConfiguration>(new ConfigurationTocarra(edition, version, programPath));
    case 3: return ReleasePtr<IConfiguration>(new ConfigurationMarquell(edition, version, programPath));
    case 4: return ReleasePtr<IConfiguration>(new ConfigurationPelindor(edition, version, programPath));
    // A number such as 5 or -1 ends here, so the caller has to test the result before using it.
    default: return nullptr;
  }
}
