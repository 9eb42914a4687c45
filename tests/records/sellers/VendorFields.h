/*
 * Builds sellers for the tests from a set of plain, changeable fields that start out as a complete
 * sample firm. A test takes the defaults, or the fields of a loaded seller through of(), changes a
 * few with with(), and turns the result into a Vendor with make(). Each step hands back a new
 * value, so one base set can serve many cases. An edit is recognised by its stored ident, which
 * of() fills and the defaults leave empty.
 */
#pragma once

#include "records/sellers/Vendor.h"

#include <QImage>

#include <functional>

// The seller editor's fields, to build sellers as the editor does.
struct VendorFields {
  QString ident = QStringLiteral("FIRMA");
  QString numerationId = QStringLiteral("standard");
  QString nip = QStringLiteral("123-456-78-90");
  Address address{QStringLiteral("Długa"), QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("00-950"),
                  QStringLiteral("Warszawa"), QString(), QString(), QString(), QStringLiteral("POLSKA"),
                  QStringLiteral("PL"), false, QString()};
  IdentityCard identityCard;
  QString name = QStringLiteral("Jan Kowalski");
  QString name2, name3, name4;
  QString company = QStringLiteral("Firma Jana");
  QString phone = QStringLiteral("22 123 45 67");
  QString fax;
  QString email = QStringLiteral("jan@firma.pl");
  QString regon = QStringLiteral("123456785");
  QString www;
  QString pesel;
  QString server = QStringLiteral("smtp.firma.pl");
  int port = 587;
  QImage logo;
  bool printsLogo = false;
  QImage signature;
  bool printsSignature = false;
  bool printsBackground = false;
  QString sender = QStringLiteral("Jan");
  // Topics and contents are paired by index: topics[2] and contents[2] belong to the same mail.
  QString topics[4] = {QStringLiteral("Faktura <NR>"), QStringLiteral("Wpłata"), QStringLiteral("Przypomnienie"),
                       QStringLiteral("Wezwanie")};
  QString contents[4] = {QStringLiteral("W załączeniu <NR>"), QStringLiteral("Dziękujemy"), QStringLiteral("Termin"),
                         QStringLiteral("Prosimy")};
  bool foreignForCurrency = false;
  Bank mainBank;
  Bank foreignBank;
  bool twoAccounts = false;
  QString defaultDocument;
  QString note;
  QString storedIdent;

  // The constructor takes its arguments by position, many of them neighbouring strings, so the
  // compiler cannot notice two that are swapped. Topics and contents go in alternately, one mail
  // after the other.
  Vendor make() const {
    return Vendor(ident, numerationId, nip, address, identityCard, name, name2, name3, name4, company, phone, fax, email,
                  regon, www, pesel, server, port, logo, printsLogo, signature, printsSignature, printsBackground,
                  sender, topics[0], contents[0], topics[1], contents[1], topics[2], contents[2], topics[3],
                  contents[3], foreignForCurrency, mainBank, foreignBank, twoAccounts, defaultDocument, note,
                  storedIdent);
  }

  // The fields of a loaded seller, as the editor shows them (stored ident: the loaded one).
  static VendorFields of(const Vendor& v) {
    VendorFields f;
    f.ident = v.getIdent();
    f.numerationId = v.getNumerationId();
    f.nip = v.getNip();
    f.address = v.getAddress();
    f.identityCard = v.getIdentityCard();
    f.name = v.getName();
    f.name2 = v.getName2();
    f.name3 = v.getName3();
    f.name4 = v.getName4();
    f.company = v.getCompany();
    f.phone = v.getPhone();
    f.fax = v.getFax();
    f.email = v.getEmail();
    f.regon = v.getRegon();
    f.www = v.getWww();
    f.pesel = v.getPesel();
    f.server = v.getServer();
    f.port = v.getPort();
    // The seller hands out its pictures as encoded bytes, while the fields hold decoded images.
    // Empty bytes decode to a null QImage, which is also the default here.
    f.logo = QImage::fromData(v.getLogo());
    f.printsLogo = v.printsLogo();
    f.signature = QImage::fromData(v.getSignature());
    f.printsSignature = v.printsSignature();
    f.printsBackground = v.printsBackground();
    f.sender = v.getSender();
    f.topics[0] = v.getMailTopic1();
    f.topics[1] = v.getMailTopic2();
    f.topics[2] = v.getMailTopic3();
    f.topics[3] = v.getMailTopic4();
    f.contents[0] = v.getMailContent1();
    f.contents[1] = v.getMailContent2();
    f.contents[2] = v.getMailContent3();
    f.contents[3] = v.getMailContent4();
    f.foreignForCurrency = v.usesForeignBankForCurrency();
    f.mainBank = v.getMainBank();
    f.foreignBank = v.getForeignBank();
    f.twoAccounts = v.printsTwoAccounts();
    f.defaultDocument = v.getDefaultDocumentType();
    f.note = v.getNote();
    // A loaded seller has an empty stored ident, so the key is taken from its ident. When a test
    // then changes ident alone, the two differ and the save is a rename: ident T with stored ident
    // S.
    f.storedIdent = v.getIdent();
    return f;
  }

  // The change works on a copy, so calls can be chained and a const base stays as it was. The
  // function must not be empty, since calling an empty std::function throws.
  VendorFields with(const std::function<void(VendorFields&)>& change) const {
    VendorFields copy = *this;
    change(copy);
    return copy;
  }
};
