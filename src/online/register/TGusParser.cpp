#include "online/register/TGusParser.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "platform/net/HttpPost.h"
#include "platform/text/ErrorText.h"
#include "platform/text/TextCharacters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <boost/regex.hpp>

#include <utility>
#include <vector>

namespace {

const QString kPath = QStringLiteral("/wsBIR/UslugaBIRzewnPubl.svc/ajaxEndpoint/");
const QByteArray kUserAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:21.0) Gecko/20130224 Firefox/21.0";
const QString kNoSession = QStringLiteral("\"\"");
const QString kPersonReport = QStringLiteral("PublDaneRaportDzialalnoscFizycznejCeidg");
const QString kLegalEntityReport = QStringLiteral("PublDaneRaportPrawna");
constexpr int kFoundLength = 15;

// A JSON string for the text, escaped by Qt's own JSON writer. The register puts the
// values of a request into XML, so a character XML cannot carry never goes out: it is left
// out and the request's log names it.
QByteArray jsonString(const QString& text) {
  QString removed;
  const QString carriable = platform::xmlCarriable(text, &removed);
  if (!removed.isEmpty())
    getLogging().error(QStringLiteral("CommonCode\\libraries\\GUSLib TGusParser::Post pominięto w zapytaniu znaki ") +
                       platform::describeCharacters(removed));
  const QByteArray array = QJsonDocument(QJsonArray{carriable}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

// A compact JSON object whose members keep the order given (Qt's objects sort them).
QByteArray jsonObject(const std::vector<std::pair<const char*, QByteArray>>& members) {
  QByteArray object = "{";
  for (const auto& [name, value] : members) {
    if (object.size() > 1) object += ',';
    object += jsonString(QString::fromLatin1(name)) + ':' + value;
  }
  return object + '}';
}

// The register's answers are markup: a root holding one element per record, each record
// holding one element per field. A node of that tree.
struct XmlNode {
  QString name;
  QString text;
  std::vector<XmlNode> children;
};

// The register's answers are four levels deep. The tree is freed recursively, so an
// answer nested without end (from a faulty or hostile server) must not become one.
constexpr std::size_t kMaxXmlDepth = 32;

// Reads the whole text; entities are decoded and every character kept. What was read
// before an error stays in the tree; the error is given in error. Reading stops at an
// element deeper than kMaxXmlDepth.
XmlNode readXml(const QString& text, QString* error) {
  XmlNode document;
  std::vector<XmlNode*> open{&document};
  QXmlStreamReader reader(text);
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        if (open.size() > kMaxXmlDepth) {
          reader.raiseError(QStringLiteral("the answer is nested deeper than %1 levels").arg(kMaxXmlDepth));
          break;
        }
        open.back()->children.push_back(XmlNode{reader.name().toString(), QString(), {}});
        open.push_back(&open.back()->children.back());
        break;
      case QXmlStreamReader::EndElement:
        if (open.size() > 1) open.pop_back();
        break;
      case QXmlStreamReader::Characters:
        open.back()->text += reader.text();
        break;
      default: break;
    }
  }
  if (reader.hasError() && error) *error = reader.errorString();
  return document;
}

// The records of an answer: the root's children that hold fields, or the root itself
// when it holds the fields directly. Each record maps a field's name to its text; a name
// that occurs twice keeps its first text.
std::vector<QMap<QString, QString>> recordsOf(const XmlNode& document) {
  std::vector<QMap<QString, QString>> records;
  if (document.children.empty()) return records;
  const XmlNode& root = document.children.front();
  auto fieldsOf = [](const XmlNode& node) {
    QMap<QString, QString> fields;
    for (const XmlNode& field : node.children) {
      if (!fields.contains(field.name)) fields.insert(field.name, field.text);
    }
    return fields;
  };
  bool nested = false;
  for (const XmlNode& child : root.children) nested = nested || !child.children.empty();
  if (!nested) {
    records.push_back(fieldsOf(root));
    return records;
  }
  for (const XmlNode& child : root.children) {
    if (!child.children.empty()) records.push_back(fieldsOf(child));
  }
  return records;
}

}  // namespace

TGusParser::TGusParser() = default;

TGusParser::TGusParser(GusSettings settings) : settings_(std::move(settings)) {}

TGusParser::~TGusParser() = default;

const QStringList& TGusParser::searchNames() {
  static const QStringList names = {"Typ",   "RegonLink", "Regon",       "Nazwa",      "Wojewodztwo",
                                    "Powiat", "Gmina",     "Miejscowosc", "KodPocztowy", "Ulica"};
  return names;
}

const QStringList& TGusParser::reportNames() {
  // The seat's house and flat number, then the contact data the editors take over.
  static const QStringList names = {"praw_adSiedzNumerNieruchomosci", "praw_adSiedzNumerLokalu",
                                    "fiz_adSiedzNumerNieruchomosci",  "fiz_adSiedzNumerLokalu",
                                    "praw_numerTelefonu",             "fiz_numerTelefonu",
                                    "praw_numerFaksu",                "fiz_numerFaksu",
                                    "praw_adresEmail",                "fiz_adresEmail",
                                    "praw_adresStronyinternetowej",   "fiz_adresStronyinternetowej"};
  return names;
}

QString TGusParser::stripOuterChars(const QString& text) {
  return text.size() >= 3 ? text.mid(1, text.size() - 2) : text;
}

void TGusParser::logError(const char* method, const QString& text) {
  getLogging().error(QStringLiteral("CommonCode\\libraries\\GUSLib TGusParser::") + QString::fromLatin1(method) +
                     QLatin1Char(' ') + text);
}

QString TGusParser::Post(const QString& operation, const QByteArray& body) {
  platform::HttpPostRequest request;
  request.url = QStringLiteral("https://") + settings_.host + kPath + operation;
  request.body = body;
  request.headers = {"Content-Type: application/json; charset=utf-8", "User-Agent: " + kUserAgent,
                     "sid: " + sessionId.toUtf8()};
  request.timeoutMs = settings_.timeoutMs;
  request.connectTimeoutMs = std::min(settings_.timeoutMs, 10000);
  const platform::HttpResponse response = platform::httpsPost(request);
  if (!response.ok) throw GusError(response.error.toStdString());
  QJsonParseError parseError;
  const QJsonDocument answer = QJsonDocument::fromJson(response.body, &parseError);
  if (!answer.isObject() || answer.object().isEmpty())
    throw GusError("the answer is not a JSON object with a member");
  // The payload is the first member as the answer writes it.
  const QJsonObject object = answer.object();
  QString first = object.begin().key();
  qsizetype firstAt = -1;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const qsizetype at = response.body.indexOf(jsonString(it.key()));
    if (at >= 0 && (firstAt < 0 || at < firstAt)) {
      firstAt = at;
      first = it.key();
    }
  }
  const QJsonValue payload = object.value(first);
  if (!payload.isString()) throw GusError("the answer holds no text");
  return payload.toString();
}

bool TGusParser::Login(const QString& userKey) {
  sessionId = kNoSession;
  try {
    const QString answer = Post(QStringLiteral("Zaloguj"), jsonObject({{"pKluczUzytkownika", jsonString(userKey)}}));
    if (!answer.isEmpty()) sessionId = answer;
  } catch (const GusError&) {
    showMessageById(6);
  }
  return sessionId != kNoSession;
}

QDate TGusParser::GetDataState() {
  const QString answer = Post(QStringLiteral("GetValue"), jsonObject({{"pNazwaParametru", jsonString(QStringLiteral("StanDanych"))}}));
  const QDate date = QDate::fromString(answer.trimmed(), QStringLiteral("dd-MM-yyyy"));
  if (!date.isValid()) throw GusError("the data state is not a date: " + answer.toStdString());
  dataState = date;
  return date;
}

bool TGusParser::Search() {
  fields.clear();
  QString digits;
  for (QChar c : nip) {
    if (c >= u'0' && c <= u'9') digits += c;
  }
  const QByteArray parameters = jsonObject({{"Nip", jsonString(digits)}, {"Regon", jsonString(regon)}});
  const QString answer = Post(QStringLiteral("daneSzukaj"),
                              jsonObject({{"pParametryWyszukiwania", parameters}, {"jestWojPowGmn", jsonString(QStringLiteral("true"))}}));
  const bool found = stripOuterChars(answer).size() > kFoundLength;
  if (found && !ExtractFields(answer, searchNames(), true)) showMessageById(2);
  return found;
}

bool TGusParser::ExtractFields(const QString& text, const QStringList& names, bool followReports) {
  QString error;
  const std::vector<QMap<QString, QString>> records = recordsOf(readXml(text, &error));
  const QMap<QString, QString> first = records.empty() ? QMap<QString, QString>() : records.front();
  for (const QString& name : names) {
    const QString value = first.value(name);
    insertField(name, value);
    if (followReports) CheckIfReport(value);
  }
  const char* method = followReports ? "Search" : "DownloadReport";
  if (!error.isEmpty()) {
    logError(method, error);
    return false;
  }
  if (records.size() > 1) {
    logError(method, QStringLiteral("%1 records in the answer, the first one is taken").arg(records.size()));
    return false;
  }
  return true;
}

void TGusParser::insertField(const QString& name, const QString& value) {
  if (!fields.contains(name)) fields.insert(name, value);
}

void TGusParser::CheckIfReport(const QString& value) {
  if (!value.contains(QLatin1String("PobierzPelnyRaport"))) return;
  QString link = value;
  link.remove(QLatin1Char(' ')).remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
  const std::string text = link.toStdString();
  static const boost::regex pattern("([0-9]+),([A-Za-z]+),([0-9]+)");
  boost::smatch match;
  if (!boost::regex_search(text, match, pattern)) return;
  const QString reportRegon = QString::fromStdString(match[1].str());
  const QString type = fields[QStringLiteral("Typ")];
  const QString reportName = type == QLatin1String("F") ? kPersonReport
                             : type == QLatin1String("P") ? kLegalEntityReport
                                                          : QString();
  try {
    DownloadReport(reportRegon, reportName);
  } catch (const GusError& e) {
    showMessageById(6);
    logError("CheckIfReport", platform::errorText(e));
  }
}

void TGusParser::DownloadReport(const QString& reportRegon, const QString& reportName) {
  const QString answer = Post(QStringLiteral("DanePobierzPelnyRaport"),
                              jsonObject({{"pRegon", jsonString(reportRegon)}, {"pNazwaRaportu", jsonString(reportName)}}));
  // A report's own values are not followed to further reports: a link there cannot make
  // the client ask again and again.
  if (stripOuterChars(answer).size() > kFoundLength) ExtractFields(answer, reportNames(), false);
}
