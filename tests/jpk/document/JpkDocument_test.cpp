// What every JPK file shares: the factory, the header's stamp, the subject from the seller
// with its refusals, the optional-element rule and saving in one step.

#include "JpkFixture.h"

#include "core/app/App.h"
#include "core/config/IConfiguration.h"
#include "platform/util/ScopeExit.h"
#include "jpk/fa/JpkFa.h"
#include "jpk/vat/JpkVat.h"

#include <QFileInfo>

namespace {

// A document whose content is a few optional children, to show the rule alone.
class OptionalChildren final : public JpkDocument {
 public:
  // The fixed header and namespace let this document be written without the factory, a seller or
  // any invoice.
  explicit OptionalChildren(ILogging& log)
      : JpkDocument(log, JpkHeader("JPK_TEST", "1-0", "1", "1", "PLN", QDate(2017, 1, 1), QDate(2017, 1, 31)),
                    QStringLiteral("urn:test")) {}
  bool generateContent(const QString&) override {
    // startElement and addChild take the name with its prefix, whereas addOptionalChild is given
    // the bare "Pole" and the file still holds tns:Pole.
    startElement(QStringLiteral("tns:Lista"));
    // The rule compares texts, not numbers. Of these seven, "" and "0.00" are left out; "0.0",
    // "0,00" and "-0.00" are zero in value but spelled otherwise, so they are written, as is the
    // single space.
    for (const char* text : {"", "0.00", "0.0", "0,00", "-0.00", "1.00", " "})
      addOptionalChild(QStringLiteral("Pole"), QString::fromLatin1(text));
    endElement();
    return true;
  }
};

// A file that cannot be opened reads as an empty text, so a check for content in it fails.
QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class JpkDocumentTest : public JpkFixture {};

TEST_F(JpkDocumentTest, TheFactoryMakesTheTwoKindsOnly) {
  const QDate from(2017, 1, 1), to(2017, 1, 31);
  // Kind 0 is JPK_FA and kind 1 is JPK_VAT. The document is a temporary that lives to the end of
  // the statement, long enough for the cast to be compared with null.
  EXPECT_NE(dynamic_cast<JpkFa*>(newJpkDocument(0, from, to, "PLN", getLogging()).get()), nullptr);
  EXPECT_NE(dynamic_cast<JpkVat*>(newJpkDocument(1, from, to, "PLN", getLogging()).get()), nullptr);
  // A kind outside 0 and 1, below or above, gives a null pointer and no exception, so a caller has
  // to check the result.
  for (int kind : {2, -1, 3}) EXPECT_EQ(newJpkDocument(kind, from, to, "PLN", getLogging()), nullptr) << kind;
}

TEST_F(JpkDocumentTest, OptionalChildrenLeaveOutOnlyEmptyTextsAndExactlyZeroGrosze) {
  OptionalChildren document(getLogging());
  document.writeHeader(QStringLiteral("0202"));
  ASSERT_TRUE(document.generateContent({}));
  const QString path = home.filePath(QStringLiteral("optional.xml"));
  document.saveToFile(path);
  const QString text = readText(path);
  // The block is matched whole, with its line breaks and two-space indents, so an element written
  // for "" or "0.00" would break the match.
  EXPECT_TRUE(text.contains(QStringLiteral("  <tns:Lista>\n"
                                           "    <tns:Pole>0.0</tns:Pole>\n"
                                           "    <tns:Pole>0,00</tns:Pole>\n"
                                           "    <tns:Pole>-0.00</tns:Pole>\n"
                                           "    <tns:Pole>1.00</tns:Pole>\n"
                                           "    <tns:Pole> </tns:Pole>\n"
                                           "  </tns:Lista>\n")))
      << text.toStdString();
  // Nothing can be added once the file is saved.
  EXPECT_THROW(document.addChild(QStringLiteral("tns:Po"), QStringLiteral("x")), JpkError);
}

TEST_F(JpkDocumentTest, TheStampIsTheMomentInUtc) {
  // The clock is set before the document exists. 10:05:07 at an offset of 3600 seconds, one hour
  // ahead of UTC, must be stamped as 09:05:07Z.
  setCurrentDateTime(QDateTime(QDate(2017, 2, 14), QTime(10, 5, 7), Qt::OffsetFromUTC, 3600));
  auto document = newJpkDocument(1, QDate(2017, 1, 1), QDate(2017, 1, 31), "PLN", getLogging());
  document->writeHeader(QStringLiteral("0000"));
  const QString path = home.filePath(QStringLiteral("stamp.xml"));
  document->saveToFile(path);
  const QString text = readText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:DataWytworzeniaJPK>2017-02-14T09:05:07Z</tns:DataWytworzeniaJPK>")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:KodUrzedu>0000</tns:KodUrzedu>")));
}

TEST_F(JpkDocumentTest, TheSubjectLeavesOutWhatTheSellerLacksAndCutsTheName) {
  // Empty texts and a NULL are mixed on purpose: both must count as lacking. The name is bound as
  // a parameter with 250 characters, ten more than the file takes.
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET REGON = '', ULICA = NULL, NR_LOKALU = '', FIRMA = ? WHERE IDENT = 'FIRMA'"),
       {QString(250, QLatin1Char('x'))});
  const QString text = generate(1);
  ASSERT_TRUE(lastResult);
  // The shortened subject must still satisfy the schema, so the elements left out are ones it does
  // not require.
  EXPECT_EQ(schemaErrors(text, "JpkVat.xsd"), QString());
  // The closing tag right after the 240th character shows that the cut falls exactly there.
  EXPECT_TRUE(text.contains(QStringLiteral("<etd:PelnaNazwa>") + QString(240, QLatin1Char('x')) +
                            QStringLiteral("</etd:PelnaNazwa>")));
  // The bare names are searched in the whole file, so an empty element would be found as well as a
  // filled one.
  for (const char* absent : {"REGON", "Ulica", "NrLokalu"})
    EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
  // The house number stays although street and flat are gone: one lacking part does not take the
  // rest of the address with it.
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:NrDomu>7</tns:NrDomu>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:Wojewodztwo>pomorskie</tns:Wojewodztwo>")));
}

// A REGON typed with separators is written as its digits.
TEST_F(JpkDocumentTest, TheRegonIsWrittenAsItsDigits) {
  // Without the hyphens nine digits remain, one of the two lengths accepted for a REGON.
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET REGON = '123-456-785' WHERE IDENT = 'FIRMA'"));
  const QString text = generate(1);
  ASSERT_TRUE(lastResult);
  EXPECT_TRUE(text.contains(QStringLiteral("<etd:REGON>123456785</etd:REGON>"))) << text.toStdString();
}

TEST_F(JpkDocumentTest, JpkFaWritesTheSubjectAddressInTheSharedNamespace) {
  Vendor seller;
  ASSERT_TRUE(seller.load(QStringLiteral("FIRMA"), true));
  // The document is put together by hand because this database has no invoice views, which the
  // content of JPK_FA is read from. Header and subject can be saved without generateContent having
  // run.
  auto document = newJpkDocument(0, QDate(2017, 1, 1), QDate(2017, 1, 31), "PLN", getLogging());
  document->writeHeader(QStringLiteral("1449"));
  ASSERT_TRUE(document->writeSubject(seller));
  const QString path = home.filePath(QStringLiteral("fa.xml"));
  document->saveToFile(path);
  const QString text = readText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("xmlns:tns=\"http://jpk.mf.gov.pl/wzor/2016/03/09/03095/\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("kodSystemowy=\"JPK_FA (1)\" wersjaSchemy=\"1-0\">JPK_FA<")));
  // JPK_FA writes the address parts with the etd prefix, whereas JPK_VAT writes them with tns, as
  // in tns:NrDomu.
  EXPECT_TRUE(text.contains(QStringLiteral("<etd:KodKraju>PL</etd:KodKraju>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<etd:Poczta>Gdańsk</etd:Poczta>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<etd:NIP>1234567890</etd:NIP>")));
}

// A seller the Ministry's schemas would refuse as the subject (the Polish address needs
// province, district, commune, house number, place and postal code) makes no file of
// either structure: message 78 names what is missing or wrong, then message 77.
TEST_F(JpkDocumentTest, AnIncompleteSellerIsRefusedAndNoFileIsWritten) {
  // Each row spoils one column of an otherwise complete seller and gives the line expected under
  // message 78. A lone space counts as missing, just like an empty text. Separators are dropped
  // before digits are counted, so "123-456-78-9" has nine digits and is wrong, while "123456789O"
  // ends in the letter O and not in a zero.
  const struct {
    const char* what;
    const char* column;
    const char* value;
    const char* named;
  } cases[] = {
      {"no NIP", "NIP", "", "Brakuje: NIP."},
      {"no company", "FIRMA", " ", "Brakuje: nazwa firmy."},
      {"no place", "MIEJSCOWOSC", "", "Brakuje: miejscowość."},
      {"NIP of nine digits", "NIP", "123-456-78-9", "Niepoprawne: NIP (10 cyfr)."},
      {"NIP with a letter", "NIP", "123456789O", "Niepoprawne: NIP (10 cyfr)."},
      {"NIP beginning with 0", "NIP", "0234567890", "Niepoprawne: NIP (10 cyfr)."},
      {"no country code", "COUNTRY_CODE", "", "Brakuje: kraj."},
      {"country code with a digit", "COUNTRY_CODE", "P1", "Niepoprawne: kraj (tylko Polska)."},
      {"a seller abroad", "COUNTRY_CODE", "DE", "Niepoprawne: kraj (tylko Polska)."},
      {"no province", "WOJEWODZTWO", "", "Brakuje: województwo."},
      {"no district", "POWIAT", " ", "Brakuje: powiat."},
      {"no commune", "GMINA", "", "Brakuje: gmina."},
      {"no house number", "NR_DOMU", "", "Brakuje: numer domu."},
      {"no postal code", "KOD", "", "Brakuje: kod pocztowy."},
      {"postal code too long", "KOD", "80-831 GDA", "Niepoprawne: kod pocztowy."},
      {"REGON of five digits", "REGON", "12345", "Niepoprawne: REGON (9 lub 14 cyfr)."},
  };
  // Kind 0 is refused with the same two messages although its views are absent here. The seller is
  // therefore checked before the invoices are read; missing views alone would bring message 77
  // without message 78.
  for (int kind : {0, 1}) {
    for (const auto& c : cases) {
      // Removing the earlier seller leaves the spoiled one as the sole seller the file can be made
      // for.
      exec(QStringLiteral("DELETE FROM SPRZEDAWCY"));
      seller({{QString::fromLatin1(c.column), QString::fromUtf8(c.value)}});
      shown.clear();
      EXPECT_EQ(generate(kind), QString()) << c.what;
      EXPECT_FALSE(lastResult) << c.what;
      // Stops the test before the two messages are taken by index.
      ASSERT_EQ(shownTexts().size(), 2) << c.what;
      EXPECT_EQ(shownTexts()[0], message(78) + QStringLiteral("\n") + QString::fromUtf8(c.named)) << c.what;
      EXPECT_EQ(shownTexts()[1], message(77)) << c.what;
      EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("out.xml")))) << c.what;
    }
  }
  // Several gaps are named together.
  exec(QStringLiteral("DELETE FROM SPRZEDAWCY"));
  // Three empty columns share one "Brakuje" line in the order of the address, and the two-digit
  // NIP goes to a "Niepoprawne" line after it.
  seller({{"WOJEWODZTWO", ""}, {"POWIAT", ""}, {"GMINA", ""}, {"NIP", "12"}});
  shown.clear();
  generate(1);
  EXPECT_EQ(shownTexts().value(0), message(78) + QStringLiteral("\nBrakuje: województwo, powiat, gmina.\n"
                                                                "Niepoprawne: NIP (10 cyfr)."));
}

TEST_F(JpkDocumentTest, SavingReplacesTheFileInOneStepOrLeavesWhatWasThere) {
  const QString folder = home.filePath(QStringLiteral("out"));
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/jpk.xml");
  {
    // The inner block closes the old file before the document is saved over it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  auto first = newJpkDocument(1, QDate(2017, 1, 1), QDate(2017, 1, 31), "PLN", getLogging());
  first->writeHeader(QStringLiteral("1449"));
  first->saveToFile(path);
  EXPECT_TRUE(readText(path).startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tns:JPK ")));
  // The listing must hold the target alone, so a temporary file left beside it would fail the
  // test.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("jpk.xml")});

  // A name that cannot take the file (a folder of that name): an error, what was there stays
  // and no temporary file is left beside it.
  const QString taken = folder + QStringLiteral("/zajety.xml");
  // The target name is taken by a folder with another one inside, which gives the test something
  // to find again after the failed save.
  QDir().mkpath(taken + QStringLiteral("/inside"));
  auto second = newJpkDocument(1, QDate(2017, 1, 1), QDate(2017, 1, 31), "PLN", getLogging());
  second->writeHeader(QStringLiteral("1449"));
  EXPECT_THROW(second->saveToFile(taken), JpkError);
  EXPECT_TRUE(QFileInfo(taken + QStringLiteral("/inside")).isDir());
  // QDir::Files does not list folders, so zajety.xml is not expected here. The jpk.xml of the
  // first save is still there.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("jpk.xml")});
}

namespace {

// The files this process holds open under the folder (Qt may make a temporary file without
// a name, which only the open descriptor shows).
QStringList openFilesUnder(const QString& folder) {
  QStringList files;
  const QDir descriptors(QStringLiteral("/proc/self/fd"));
  // A file without a name shows up as a link whose target does not exist, and QDir lists such
  // broken links only with the System filter.
  for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
    // The path under /proc is returned and not the link's target, because a file without a name
    // can be reached only through its descriptor.
    if (descriptor.symLinkTarget().startsWith(folder)) files << descriptor.absoluteFilePath();
  }
  return files;
}

}  // namespace

// The file grows in the program's temporary folder (the user's own, not the shared /tmp),
// readable by the user alone, and is gone once the document is.
TEST_F(JpkDocumentTest, TheWorkingFileLiesInTheProgramsTemporaryFolder) {
  // The document finds its temporary folder through the application's configuration, so the
  // application has to exist before the document is made.
  newApp(2, QStringLiteral("2017.02"), home.home().root() + QStringLiteral("/program/tocarra"), nullptr);
  // Discards the application also when an ASSERT ends the test early; the next tests would
  // otherwise find it still in place.
  const platform::ScopeExit noApp([] { discardApp(); });
  const QString temporary = getConfiguration()->getTempFolder();
  // The path ends in a slash, so the prefix search in openFilesUnder cannot match a neighbouring
  // folder whose name merely begins the same.
  EXPECT_EQ(temporary, home.home().cacheHome() + QStringLiteral("/Brenvik/Tocarra Zevra/"));
  auto document = newJpkDocument(1, QDate(2017, 1, 1), QDate(2017, 1, 31), "PLN", getLogging());
  document->writeHeader(QStringLiteral("1449"));
  const QStringList working = openFilesUnder(temporary);
  // Exactly one working file is expected. The test stops otherwise, since front() on an empty list
  // is undefined.
  ASSERT_EQ(working.size(), 1);
  EXPECT_EQ(QFile::permissions(working.front()) & 0x0077, 0);  // no group or other bits
  // The target lies outside the temporary folder, so the finished file has to leave the place
  // where it grew.
  document->saveToFile(home.filePath(QStringLiteral("jpk.xml")));
  EXPECT_TRUE(readText(home.filePath(QStringLiteral("jpk.xml"))).contains(QStringLiteral("<tns:JPK ")));
  // Destroying the document is what must release the working file; nothing is claimed about the
  // time between saving and this point.
  document.reset();
  EXPECT_TRUE(openFilesUnder(temporary).isEmpty());
  // Hidden is included so that a leftover whose name begins with a dot is found too.
  EXPECT_TRUE(QDir(temporary).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
