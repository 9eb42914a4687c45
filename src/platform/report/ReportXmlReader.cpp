#include "platform/report/ReportXmlReader.h"

#include "platform/report/ReportError.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace platform {

namespace {

using Attributes = QMap<QString, QString>;

class Reader {
 public:
  Reader(const QByteArray& xml, const QString& source) : xml_(xml), source_(source) {}

  ReportTemplate run() {
    while (!xml_.atEnd()) {
      if (xml_.readNext() == QXmlStreamReader::StartElement) {
        if (xml_.name() != u"report") fail(QStringLiteral("główny element musi się nazywać <report>"));
        readReport();
        break;
      }
    }
    if (xml_.hasError()) fail(xml_.errorString());
    if (result_.name.isEmpty()) fail(QStringLiteral("brak elementu <report name=...>"));
    return std::move(result_);
  }

 private:
  [[noreturn]] void fail(const QString& what) const {
    throw ReportError(QStringLiteral("Szablon %1, wiersz %2: %3").arg(source_).arg(xml_.lineNumber()).arg(what));
  }

  Attributes attributes() const {
    Attributes result;
    for (const auto& a : xml_.attributes()) result.insert(a.name().toString(), a.value().toString());
    return result;
  }

  // An element's attributes over those of its style.
  Attributes styled() const {
    Attributes own = attributes();
    if (!own.contains(QStringLiteral("style"))) return own;
    const auto style = styles_.find(own.value(QStringLiteral("style")));
    if (style == styles_.end()) fail(QStringLiteral("nieznany styl \"%1\"").arg(own.value(QStringLiteral("style"))));
    Attributes merged = *style;
    for (auto it = own.cbegin(); it != own.cend(); ++it) merged.insert(it.key(), it.value());
    return merged;
  }

  double number(const Attributes& a, const QString& key, double fallback) const {
    if (!a.contains(key)) return fallback;
    bool ok = false;
    const double value = a.value(key).toDouble(&ok);
    if (!ok) fail(QStringLiteral("atrybut %1=\"%2\" nie jest liczbą").arg(key, a.value(key)));
    return value;
  }

  bool flag(const Attributes& a, const QString& key, bool fallback) const {
    if (!a.contains(key)) return fallback;
    const QString value = a.value(key).toLower();
    if (value == u"true" || value == u"1" || value == u"yes") return true;
    if (value == u"false" || value == u"0" || value == u"no") return false;
    fail(QStringLiteral("atrybut %1=\"%2\" musi być true albo false").arg(key, a.value(key)));
  }

  Expression expression(const Attributes& a, const QString& key, const QString& fallback = QString()) const {
    try {
      return Expression(a.value(key, fallback));
    } catch (const ReportError& e) {
      fail(e.text());
    }
  }

  QColor color(const Attributes& a, const QString& key, const QColor& fallback) const {
    if (!a.contains(key)) return fallback;
    const QColor value = QColor::fromString(a.value(key));
    if (!value.isValid()) fail(QStringLiteral("niepoprawny kolor %1=\"%2\"").arg(key, a.value(key)));
    return value;
  }

  void readReport() {
    const Attributes a = attributes();
    result_.name = a.value(QStringLiteral("name"));
    result_.title = a.value(QStringLiteral("title"), result_.name);
    while (xml_.readNextStartElement()) {
      const auto tag = xml_.name();
      if (tag == u"page") readPage();
      else if (tag == u"variables") readVariables();
      else if (tag == u"styles") readStyles();
      else if (tag == u"table") readTable();
      else if (tag == u"title") single(BandKind::Title);
      else if (tag == u"band") single(BandKind::Band);
      else if (tag == u"summary") single(BandKind::Summary);
      else if (tag == u"page-header") result_.pageHeaders.push_back(readBand(BandKind::PageHeader));
      else if (tag == u"page-footer") result_.pageFooters.push_back(readBand(BandKind::PageFooter));
      else if (tag == u"master") readMaster();
      else fail(QStringLiteral("nieznany element <%1>").arg(tag.toString()));
    }
  }

  void readPage() {
    const Attributes a = attributes();
    auto& page = result_.page;
    page.landscape = a.value(QStringLiteral("orientation")) == u"landscape";
    if (a.contains(QStringLiteral("size")) && a.value(QStringLiteral("size")) != u"A4")
      fail(QStringLiteral("obsługiwany jest tylko format A4"));
    page.marginLeft = expression(a, QStringLiteral("margin-left"), QStringLiteral("10"));
    page.marginTop = expression(a, QStringLiteral("margin-top"), QStringLiteral("10"));
    page.marginRight = expression(a, QStringLiteral("margin-right"), QStringLiteral("10"));
    page.marginBottom = expression(a, QStringLiteral("margin-bottom"), QStringLiteral("10"));
    page.background = expression(a, QStringLiteral("background"));
    page.fontFamily = a.value(QStringLiteral("font"));
    page.fontSize = number(a, QStringLiteral("font-size"), 9);
    xml_.skipCurrentElement();
  }

  void readVariables() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"variable") fail(QStringLiteral("w <variables> dozwolone są tylko <variable>"));
      const Attributes a = attributes();
      VariableDeclaration v;
      v.name = a.value(QStringLiteral("name"));
      v.type = a.value(QStringLiteral("type"), QStringLiteral("text"));
      if (v.name.isEmpty()) fail(QStringLiteral("zmienna bez nazwy"));
      const QString value = a.value(QStringLiteral("value"));
      if (v.type == u"text") v.value = value;
      else if (v.type == u"integer") v.value = static_cast<qlonglong>(number(a, QStringLiteral("value"), 0));
      else if (v.type == u"double") v.value = number(a, QStringLiteral("value"), 0);
      else if (v.type == u"boolean") v.value = flag(a, QStringLiteral("value"), false);
      else if (v.type == u"date") v.value = QDate::fromString(value, Qt::ISODate);
      else fail(QStringLiteral("nieznany typ zmiennej \"%1\"").arg(v.type));
      result_.variables.push_back(v);
      xml_.skipCurrentElement();
    }
  }

  void readStyles() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"style") fail(QStringLiteral("w <styles> dozwolone są tylko <style>"));
      Attributes a = styled();  // a style may build on another style
      const QString name = attributes().value(QStringLiteral("name"));
      if (name.isEmpty()) fail(QStringLiteral("styl bez nazwy"));
      a.remove(QStringLiteral("name"));
      a.remove(QStringLiteral("style"));
      styles_.insert(name, a);
      xml_.skipCurrentElement();
    }
  }

  void readTable() {
    const Attributes a = attributes();
    ReportTable& table = result_.tables.emplace_back();
    table.name = a.value(QStringLiteral("name"));
    table.x = number(a, QStringLiteral("x"), 0);
    table.width = number(a, QStringLiteral("width"), 0);
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"column") fail(QStringLiteral("w <table> dozwolone są tylko <column>"));
      const Attributes c = attributes();
      ReportObject& column = table.columns.emplace_back();
      column.kind_ = ObjectKind::Column;
      column.name_ = c.value(QStringLiteral("name"));
      if (column.name_.isEmpty()) fail(QStringLiteral("kolumna bez nazwy"));
      column.rect_ = QRectF(0, 0, number(c, QStringLiteral("width"), 0), 0);
      column.columnStretch_ = flag(c, QStringLiteral("stretch"), false);
      column.visible_ = !flag(c, QStringLiteral("hidden"), false);
      xml_.skipCurrentElement();
    }
  }

  void single(BandKind kind) {
    ReportSection section;
    section.bands.push_back(readBand(kind));
    result_.body.push_back(std::move(section));
  }

  void readMaster() {
    ReportSection section;
    section.dataset = attributes().value(QStringLiteral("dataset"));
    if (section.dataset.isEmpty()) fail(QStringLiteral("<master> wymaga atrybutu dataset"));
    while (xml_.readNextStartElement()) {
      const auto tag = xml_.name();
      if (tag == u"header") section.bands.push_back(readBand(BandKind::Header));
      else if (tag == u"data") section.bands.push_back(readBand(BandKind::Data));
      else if (tag == u"footer") section.bands.push_back(readBand(BandKind::Footer));
      else fail(QStringLiteral("w <master> dozwolone są <header>, <data> i <footer>"));
    }
    result_.body.push_back(std::move(section));
  }

  ReportBand readBand(BandKind kind) {
    const Attributes a = attributes();
    ReportBand band;
    band.kind = kind;
    band.name = a.value(QStringLiteral("name"));
    band.height = number(a, QStringLiteral("height"), 0);
    band.visibleIf = expression(a, QStringLiteral("visible"));
    band.repeat = flag(a, QStringLiteral("repeat"), false);
    band.fitContent = flag(a, QStringLiteral("fit-content"), false);
    while (xml_.readNextStartElement()) readObject(band);
    return band;
  }

  void readCommon(ReportObject& o, const Attributes& a) {
    o.name_ = a.value(QStringLiteral("name"));
    o.visible_ = !flag(a, QStringLiteral("hidden"), false);
    o.visibleIf_ = expression(a, QStringLiteral("visible"));
    o.follows_ = a.value(QStringLiteral("follows"));
    o.column_ = a.value(QStringLiteral("column"));
  }

  void readBox(ReportObject& o, const Attributes& a) {
    o.rect_ = QRectF(number(a, QStringLiteral("x"), 0), number(a, QStringLiteral("y"), 0),
                     number(a, QStringLiteral("width"), 0), number(a, QStringLiteral("height"), 0));
    o.frame_ = frameSides(a.value(QStringLiteral("frame")));
    o.frameWidth_ = number(a, QStringLiteral("frame-width"), 0.5);
    o.frameColor_ = color(a, QStringLiteral("frame-color"), Qt::black);
    o.fill_ = color(a, QStringLiteral("fill"), QColor());
    o.stretchToBand_ = flag(a, QStringLiteral("stretch"), false);
  }

  int frameSides(const QString& text) const {
    int sides = 0;
    for (const auto& part : text.split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)) {
      if (part == u"all") sides |= FrameAll;
      else if (part == u"left") sides |= FrameLeft;
      else if (part == u"top") sides |= FrameTop;
      else if (part == u"right") sides |= FrameRight;
      else if (part == u"bottom") sides |= FrameBottom;
      else if (part != u"none") fail(QStringLiteral("nieznana krawędź ramki \"%1\"").arg(part));
    }
    return sides;
  }

  Qt::Alignment alignment(const Attributes& a) const {
    Qt::Alignment result;
    const QString h = a.value(QStringLiteral("align"), QStringLiteral("left"));
    if (h == u"left") result |= Qt::AlignLeft;
    else if (h == u"center") result |= Qt::AlignHCenter;
    else if (h == u"right") result |= Qt::AlignRight;
    else fail(QStringLiteral("align musi być left, center albo right"));
    const QString v = a.value(QStringLiteral("valign"), QStringLiteral("top"));
    if (v == u"top") result |= Qt::AlignTop;
    else if (v == u"center") result |= Qt::AlignVCenter;
    else if (v == u"bottom") result |= Qt::AlignBottom;
    else fail(QStringLiteral("valign musi być top, center albo bottom"));
    return result;
  }

  // The text of an element: each line trimmed, the blank first and last lines dropped, so
  // that indentation in the file does not reach the paper.
  static QString contentText(const QString& raw) {
    QStringList lines = raw.split(u'\n');
    for (auto& line : lines) line = line.trimmed();
    while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines.join(u'\n');
  }

  void readObject(ReportBand& band) {
    const auto tag = xml_.name().toString();
    const Attributes a = styled();
    ReportObject& o = band.objects.emplace_back();
    readCommon(o, a);
    if (tag == u"text") {
      o.kind_ = ObjectKind::Text;
      readBox(o, a);
      o.fontFamily_ = a.value(QStringLiteral("font"));
      if (a.contains(QStringLiteral("font-size"))) o.fontSize_ = expression(a, QStringLiteral("font-size"));
      o.bold_ = flag(a, QStringLiteral("bold"), false);
      o.italic_ = flag(a, QStringLiteral("italic"), false);
      o.underline_ = flag(a, QStringLiteral("underline"), false);
      o.align_ = alignment(a);
      o.wrap_ = flag(a, QStringLiteral("wrap"), true);
      o.grow_ = flag(a, QStringLiteral("grow"), o.wrap_);
      o.hideEmpty_ = flag(a, QStringLiteral("hide-empty"), false);
      o.padding_ = number(a, QStringLiteral("padding"), 0.6);
      o.color_ = color(a, QStringLiteral("color"), Qt::black);
      const QString content = a.contains(QStringLiteral("value")) ? a.value(QStringLiteral("value"))
                                                                  : contentText(xml_.readElementText());
      try {
        o.text_ = TextTemplate(content);
      } catch (const ReportError& e) {
        fail(e.text());
      }
      if (!a.contains(QStringLiteral("value"))) return;  // readElementText consumed the end tag
    } else if (tag == u"picture") {
      o.kind_ = ObjectKind::Picture;
      readBox(o, a);
      o.source_ = expression(a, QStringLiteral("source"));
      o.keepAspect_ = flag(a, QStringLiteral("keep-aspect"), true);
      o.pictureAlign_ = alignment(a);
    } else if (tag == u"rect") {
      o.kind_ = ObjectKind::Rect;
      readBox(o, a);
      if (!a.contains(QStringLiteral("frame"))) o.frame_ = FrameAll;
    } else if (tag == u"line") {
      o.kind_ = ObjectKind::Line;
      const double x1 = number(a, QStringLiteral("x1"), 0), y1 = number(a, QStringLiteral("y1"), 0);
      o.rect_ = QRectF(x1, y1, number(a, QStringLiteral("x2"), x1) - x1, number(a, QStringLiteral("y2"), y1) - y1);
      o.lineWidth_ = number(a, QStringLiteral("width"), 0.5);
      o.frameColor_ = color(a, QStringLiteral("color"), Qt::black);
      o.stretchToBand_ = flag(a, QStringLiteral("stretch"), false);
    } else {
      fail(QStringLiteral("nieznany obiekt <%1>").arg(tag));
    }
    xml_.skipCurrentElement();
  }

  QXmlStreamReader xml_;
  QString source_;
  QMap<QString, Attributes> styles_;
  ReportTemplate result_;
};

}  // namespace

ReportTemplate ReportXmlReader::read(const QByteArray& xml, const QString& source) { return Reader(xml, source).run(); }

}  // namespace platform
