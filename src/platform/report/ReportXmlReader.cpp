/*
 * Turns the XML of a report template into a ReportTemplate, in one forward pass over a
 * QXmlStreamReader. Control goes down with the nesting: the root hands its children to section
 * readers, those read bands, and bands read their objects, while the finished parts collect in one
 * result. Attributes are converted by small typed helpers that take a fallback for an absent key
 * and stop the read on a bad value. Order in the file matters: a style must stand before the
 * elements that use it, and the paper size must be known before lengths are checked against it. A
 * fault is thrown as a ReportError with the source and the current line.
 */
#include "platform/report/ReportXmlReader.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using Attributes = QMap<QString, QString>;

// The readers share one cursor rule: a read method is entered with xml_ on its start element and
// leaves it on the matching end element. The caller's readNextStartElement() then finds the next
// sibling. A method that stops early, or skips once too often, would make the caller lose or
// misplace the elements that follow.
class Reader {
 public:
  // The source is a label for messages and for the result; it is not opened here.
  Reader(const QByteArray& xml, const QString& source) : xml_(xml), source_(source) {}

  // Works once per Reader, because the result is moved out at the end.
  ReportTemplate run() {
    // Steps over the XML declaration and comments to the first start element, which must be the
    // root. Reading stops once that element has been read.
    while (!xml_.atEnd()) {
      if (xml_.readNext() == QXmlStreamReader::StartElement) {
        if (xml_.name() != u"report") fail(QStringLiteral("główny element musi się nazywać <report>"));
        readReport();
        break;
      }
    }
    // On malformed XML readNextStartElement() returns false, so the nested loops end as if their
    // element were complete. The parser's error has to be looked at here, or half a template would
    // pass for a whole one.
    if (xml_.hasError()) fail(xml_.errorString());
    // Catches both a document without a root element and a root whose name is missing or empty. It
    // comes after the parser's own error, which says more about input that is broken or empty.
    if (result_.name.isEmpty()) fail(QStringLiteral("brak elementu <report name=...>"));
    result_.source = source_;
    return std::move(result_);
  }

 private:
  // Being noreturn, it lets the helpers end in a call to it without a return value after it. The
  // line is where the parser stands now, so a check made after an element's content was read names
  // a later line than its start tag.
  [[noreturn]] void fail(const QString& what) const {
    throw ReportError(QStringLiteral("Szablon %1, wiersz %2: %3").arg(source_).arg(xml_.lineNumber()).arg(what));
  }

  // Has to be taken before the children are read, since it follows the parser and not the element.
  int line() const { return static_cast<int>(xml_.lineNumber()); }

  // Copies the attributes out, because the parser holds them just for the current start element
  // and drops them on the next read. Keys are the local names, without a namespace prefix.
  Attributes attributes() const {
    Attributes result;
    for (const auto& a : xml_.attributes()) result.insert(a.name().toString(), a.value().toString());
    return result;
  }

  // An element's attributes over those of its style.
  Attributes styled() const {
    // With style="head", where head holds bold="true" and align="right", an element that has
    // align="left" itself ends up with bold="true" and align="left". The style attribute stays in
    // the merged map.
    Attributes own = attributes();
    if (!own.contains(QStringLiteral("style"))) return own;
    const auto style = styles_.find(own.value(QStringLiteral("style")));
    // Styles are looked up among those read so far, so a style used above its declaration is
    // unknown, and a style cannot build on itself.
    if (style == styles_.end()) fail(QStringLiteral("nieznany styl \"%1\"").arg(own.value(QStringLiteral("style"))));
    Attributes merged = *style;
    for (auto it = own.cbegin(); it != own.cend(); ++it) merged.insert(it.key(), it.value());
    return merged;
  }

  // The fallback stands in for an absent attribute, not for an empty one: width="" does not
  // convert and is refused.
  double number(const Attributes& a, const QString& key, double fallback) const {
    if (!a.contains(key)) return fallback;
    bool ok = false;
    const double value = a.value(key).toDouble(&ok);
    if (!ok) fail(QStringLiteral("atrybut %1=\"%2\" nie jest liczbą").arg(key, a.value(key)));
    // "inf" and "nan" read as numbers, but no layout can place them.
    if (!std::isfinite(value)) fail(QStringLiteral("atrybut %1=\"%2\" nie jest skończoną liczbą").arg(key, a.value(key)));
    return value;
  }

  // A position or a size in millimetres (a line width in points): it lies on the sheet
  // (the longer side of the template's paper, read from <page> before the bands). An
  // absurd value would make the layout walk millions of pages.
  double length(const Attributes& a, const QString& key, double fallback) const {
    const double value = number(a, key, fallback);
    // Taking the longer side makes the limit the same in both orientations: on A4 (210 x 297 mm)
    // 297 passes and 297.5 fails. The fallback goes through the same test.
    const double longSide = std::max(result_.page.paper.width(), result_.page.paper.height());
    if (value < 0 || value > longSide)
      fail(QStringLiteral("atrybut %1=\"%2\" wychodzi poza stronę (dozwolone od 0 do %3)")
               .arg(key, a.value(key))
               .arg(longSide));
    return value;
  }

  // Case does not matter, so "Yes" is true. Other words, and an empty value, are refused instead
  // of falling back.
  bool flag(const Attributes& a, const QString& key, bool fallback) const {
    if (!a.contains(key)) return fallback;
    const QString value = a.value(key).toLower();
    if (value == u"true" || value == u"1" || value == u"yes") return true;
    if (value == u"false" || value == u"0" || value == u"no") return false;
    fail(QStringLiteral("atrybut %1=\"%2\" musi być true albo false").arg(key, a.value(key)));
  }

  // Without a fallback an absent attribute gives an expression built from empty text; callers use
  // isEmpty() to tell that a required one is missing. Nothing is evaluated while reading.
  Expression expression(const Attributes& a, const QString& key, const QString& fallback = QString()) const {
    try {
      return Expression(a.value(key, fallback));
    } catch (const ReportError& e) {
      // The error of a bad expression is thrown again through fail(), which adds the template's
      // source and line to its text.
      fail(e.text());
    }
  }

  // The fallback is returned unchecked, so a caller may pass an invalid QColor to mean that no
  // colour was given. A colour named in the template must be valid.
  QColor color(const Attributes& a, const QString& key, const QColor& fallback) const {
    if (!a.contains(key)) return fallback;
    const QColor value = QColor::fromString(a.value(key));
    if (!value.isValid()) fail(QStringLiteral("niepoprawny kolor %1=\"%2\"").arg(key, a.value(key)));
    return value;
  }

  void readReport() {
    const Attributes a = attributes();
    result_.name = a.value(QStringLiteral("name"));
    // A report without a title goes by its name.
    result_.title = a.value(QStringLiteral("title"), result_.name);
    const QString formats = a.value(QStringLiteral("formats"), QStringLiteral("pl"));
    // For "pl" the value that ReportTemplate starts with is left alone.
    if (formats == u"en") result_.formats = FormatLanguage::English;
    else if (formats != u"pl") fail(QStringLiteral("formats=\"%1\": dozwolone są pl i en").arg(formats));
    // Children may come in any order and may repeat. Sections are added to the body in file order,
    // and a tag that is not listed stops the read, so a misspelled element cannot vanish
    // unnoticed.
    while (xml_.readNextStartElement()) {
      const auto tag = xml_.name();
      if (tag == u"page") readPage();
      else if (tag == u"variables") readVariables();
      else if (tag == u"datasets") readDatasets();
      else if (tag == u"totals") readTotals();
      else if (tag == u"styles") readStyles();
      else if (tag == u"table") readTable();
      else if (tag == u"title") single(BandKind::Title);
      else if (tag == u"band") single(BandKind::Band);
      else if (tag == u"summary") single(BandKind::Summary);
      else if (tag == u"page-header") result_.pageHeaders.push_back(readBand(BandKind::PageHeader));
      else if (tag == u"page-footer") result_.pageFooters.push_back(readBand(BandKind::PageFooter));
      else if (tag == u"master") readMaster();
      else if (tag == u"keep-together") readKeepTogether();
      else fail(QStringLiteral("nieznany element <%1>").arg(tag.toString()));
    }
  }

  void readPage() {
    const Attributes a = attributes();
    // This is a reference into the result, so the new paper size counts in length() from here on.
    auto& page = result_.page;
    page.line = line();
    page.landscape = a.value(QStringLiteral("orientation")) == u"landscape";
    if (a.contains(QStringLiteral("size"))) {
      const std::optional<QSizeF> paper = paperSize(a.value(QStringLiteral("size")));
      if (!paper) fail(QStringLiteral("nieznany format papieru: %1 (A4, C4, C5, C6, DL)").arg(a.value(QStringLiteral("size"))));
      page.paper = *paper;
    }
    // Margins are kept as expressions, so a template can compute them. The fallback is therefore
    // the text "10" and not a number, and the range check of length() does not apply to them.
    page.marginLeft = expression(a, QStringLiteral("margin-left"), QStringLiteral("10"));
    page.marginTop = expression(a, QStringLiteral("margin-top"), QStringLiteral("10"));
    page.marginRight = expression(a, QStringLiteral("margin-right"), QStringLiteral("10"));
    page.marginBottom = expression(a, QStringLiteral("margin-bottom"), QStringLiteral("10"));
    page.background = expression(a, QStringLiteral("background"));
    page.fontFamily = a.value(QStringLiteral("font"));
    page.fontSize = number(a, QStringLiteral("font-size"), 9);
    // Moves on to the end tag of <page>; without it the loop in readReport() would take the
    // children of <page> for its own.
    xml_.skipCurrentElement();
  }

  void readVariables() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"variable") fail(QStringLiteral("w <variables> dozwolone są tylko <variable>"));
      const Attributes a = attributes();
      VariableDeclaration v;
      v.line = line();
      v.name = a.value(QStringLiteral("name"));
      v.type = a.value(QStringLiteral("type"), QStringLiteral("text"));
      if (v.name.isEmpty()) fail(QStringLiteral("zmienna bez nazwy"));
      const QString value = a.value(QStringLiteral("value"));
      // The declared type decides how the value is stored. Numbers go through number(), so an
      // absent value becomes 0, and an integer written as 2.7 is cut to 2. An absent boolean is
      // false.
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

  // Splits on runs of spaces and commas, so "id, name  city" gives three names and a trailing
  // comma adds no empty one.
  static QStringList nameList(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
  }

  void readDatasets() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"dataset") fail(QStringLiteral("w <datasets> dozwolone są tylko <dataset>"));
      const Attributes a = attributes();
      DatasetDeclaration d;
      d.line = line();
      d.name = a.value(QStringLiteral("name"));
      if (d.name.isEmpty()) fail(QStringLiteral("zbiór danych bez nazwy"));
      // The fields may be left out, which gives an empty list. Whether the names exist, or a
      // dataset is declared twice, is not decided here but in checkTemplate().
      d.fields = nameList(a.value(QStringLiteral("fields")));
      result_.datasets.push_back(d);
      xml_.skipCurrentElement();
    }
  }

  void readTotals() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"total") fail(QStringLiteral("w <totals> dozwolone są tylko <total>"));
      const Attributes a = attributes();
      ReportTotal t;
      t.line = line();
      t.name = a.value(QStringLiteral("name"));
      t.dataset = a.value(QStringLiteral("dataset"));
      if (t.name.isEmpty()) fail(QStringLiteral("suma bez nazwy"));
      if (t.dataset.isEmpty()) fail(QStringLiteral("suma \"%1\" wymaga atrybutu dataset").arg(t.name));
      const QString function = a.value(QStringLiteral("function"), QStringLiteral("sum"));
      if (function == u"sum") t.function = ReportTotal::Function::Sum;
      else if (function == u"count") t.function = ReportTotal::Function::Count;
      else fail(QStringLiteral("function musi być sum albo count"));
      t.value = expression(a, QStringLiteral("value"));
      // A sum needs something to add up, whereas a count may go without a value.
      if (t.function == ReportTotal::Function::Sum && t.value.isEmpty())
        fail(QStringLiteral("suma \"%1\" wymaga atrybutu value").arg(t.name));
      t.start = expression(a, QStringLiteral("start"));
      const QString reset = a.value(QStringLiteral("reset"), QStringLiteral("report"));
      if (reset == u"report") {
        // A total over the whole report is one that is not reset, hence "report" maps to Never.
        t.reset = ReportTotal::Reset::Never;
      } else if (reset == u"page") {
        t.reset = ReportTotal::Reset::Page;
      } else if (reset == u"group") {
        t.reset = ReportTotal::Reset::Group;
        t.group = a.value(QStringLiteral("group"));
        if (t.group.isEmpty()) fail(QStringLiteral("suma grupy \"%1\" wymaga atrybutu group").arg(t.name));
      } else {
        fail(QStringLiteral("reset musi być report, page albo group"));
      }
      // A starting value goes with a total that runs through the report; together with
      // reset="page" or reset="group" it is refused.
      if (!t.start.isEmpty() && t.reset != ReportTotal::Reset::Never)
        fail(QStringLiteral("wartość początkową (start) ma tylko suma z reset=\"report\""));
      result_.totals.push_back(t);
      xml_.skipCurrentElement();
    }
  }

  void readStyles() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"style") fail(QStringLiteral("w <styles> dozwolone są tylko <style>"));
      // The base style is merged in now, so the stored map is already flat and a later lookup
      // needs one step, however long the chain of styles is.
      Attributes a = styled();  // a style may build on another style
      const QString name = attributes().value(QStringLiteral("name"));
      if (name.isEmpty()) fail(QStringLiteral("styl bez nazwy"));
      // The name and the reference to the base belong to the style itself. If they stayed, the
      // elements using the style would inherit its name.
      a.remove(QStringLiteral("name"));
      a.remove(QStringLiteral("style"));
      // A second style of the same name replaces the first for the elements that follow; those
      // already read keep what they took.
      styles_.insert(name, a);
      xml_.skipCurrentElement();
    }
  }

  void readTable() {
    const Attributes a = attributes();
    // The reference stays good through the loop, because nothing else is added to the tables while
    // the columns are read.
    ReportTable& table = result_.tables.emplace_back();
    table.name = a.value(QStringLiteral("name"));
    table.x = length(a, QStringLiteral("x"), 0);
    table.width = length(a, QStringLiteral("width"), 0);
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"column") fail(QStringLiteral("w <table> dozwolone są tylko <column>"));
      const Attributes c = attributes();
      ObjectSpec column;
      column.kind = ObjectKind::Column;
      column.line = line();
      column.name = c.value(QStringLiteral("name"));
      if (column.name.isEmpty()) fail(QStringLiteral("kolumna bez nazwy"));
      // A column has a width and no position: x is worked out later by TableColumns::compute()
      // from the columns shown before it.
      column.rect = QRectF(0, 0, length(c, QStringLiteral("width"), 0), 0);
      column.columnStretch = flag(c, QStringLiteral("stretch"), false);
      column.hidden = flag(c, QStringLiteral("hidden"), false);
      column.follows = c.value(QStringLiteral("follows"));
      table.columns.emplace_back(std::move(column));
      xml_.skipCurrentElement();
    }
  }

  // Wraps one band in a section of its own, so that the body is a plain list of sections whether a
  // band stands alone or belongs to a master.
  void single(BandKind kind) {
    ReportSection section;
    section.line = line();
    section.bands.push_back(readBand(kind));
    result_.body.push_back(std::move(section));
  }

  void readMaster() {
    ReportSection section;
    section.kind = SectionKind::Master;
    section.line = line();
    // The dataset is read before the loop, which moves the parser off the attributes of <master>.
    section.dataset = attributes().value(QStringLiteral("dataset"));
    if (section.dataset.isEmpty()) fail(QStringLiteral("<master> wymaga atrybutu dataset"));
    while (xml_.readNextStartElement()) {
      const auto tag = xml_.name();
      if (tag == u"header") section.bands.push_back(readBand(BandKind::Header));
      else if (tag == u"data") section.bands.push_back(readBand(BandKind::Data));
      else if (tag == u"footer") section.bands.push_back(readBand(BandKind::Footer));
      else if (tag == u"group") readGroup(section);
      else fail(QStringLiteral("w <master> dozwolone są <header>, <group>, <data> i <footer>"));
    }
    const auto count = [&](BandKind kind) {
      return std::count_if(section.bands.begin(), section.bands.end(), [&](const ReportBand& b) { return b.kind == kind; });
    };
    // Counted after the loop, since the elements may come in any order. Group bands have kinds of
    // their own and do not count here.
    if (count(BandKind::Header) > 1 || count(BandKind::Data) > 1 || count(BandKind::Footer) > 1)
      fail(QStringLiteral("<master> ma najwyżej jeden <header>, <data> i <footer>"));
    result_.body.push_back(std::move(section));
  }

  // Adds the group to the section and its bands to the section's band list; the two are tied by
  // band.group.
  void readGroup(ReportSection& section) {
    const Attributes a = attributes();
    ReportGroup group;
    group.line = line();
    group.name = a.value(QStringLiteral("name"));
    if (group.name.isEmpty()) fail(QStringLiteral("grupa bez nazwy"));
    group.key = expression(a, QStringLiteral("key"));
    if (group.key.isEmpty()) fail(QStringLiteral("grupa \"%1\" wymaga atrybutu key").arg(group.name));
    // The index is the group's place in section.groups, so the first <group> gets 0 and the second
    // 1. It must be taken before the push, and the groups must not be reordered afterwards.
    const int index = static_cast<int>(section.groups.size());
    section.groups.push_back(group);
    while (xml_.readNextStartElement()) {
      const auto tag = xml_.name();
      BandKind kind;
      if (tag == u"group-header") kind = BandKind::GroupHeader;
      else if (tag == u"group-footer") kind = BandKind::GroupFooter;
      else fail(QStringLiteral("w <group> dozwolone są <group-header> i <group-footer>"));
      // Whether the attribute was written at all must be asked before readBand() moves the parser
      // on. The band's flag cannot tell an absent attribute from keep-with-next="false".
      const bool keepNamed = attributes().contains(QStringLiteral("keep-with-next"));
      ReportBand band = readBand(kind);
      band.group = index;
      // A group's header stays with its first row unless the template says otherwise.
      if (kind == BandKind::GroupHeader && !keepNamed) band.keepWithNext = true;
      section.bands.push_back(std::move(band));
    }
  }

  // The group's bands and masters become sections of their own that carry the group's
  // number; the first one also carries the rows it takes along.
  void readKeepTogether() {
    const Attributes a = attributes();
    const int keepRows = static_cast<int>(number(a, QStringLiteral("rows"), 0));
    if (keepRows < 0) fail(QStringLiteral("rows nie może być ujemne"));
    // Remembers where the new sections will begin. If the body holds 3 sections and two are read
    // here, those at 3 and 4 get the mark and the earlier ones stay as they are.
    const size_t first = result_.body.size();
    while (xml_.readNextStartElement()) {
      const auto tag = xml_.name();
      if (tag == u"band") single(BandKind::Band);
      else if (tag == u"summary") single(BandKind::Summary);
      else if (tag == u"master") readMaster();
      else fail(QStringLiteral("w <keep-together> dozwolone są <band>, <summary> i <master>"));
    }
    for (size_t s = first; s < result_.body.size(); ++s) {
      // Sections read inside one <keep-together> share a number; the first such element gives 0,
      // the next 1.
      result_.body[s].keepGroup = keepGroups_;
      result_.body[s].keepRows = keepRows;
    }
    ++keepGroups_;
  }

  // Narrows the choice step by step: "all" fits any band, "first" and "not-first" need a page
  // header or footer, and "last" and "not-last" remain for the footer alone.
  PageFilter pageFilter(const Attributes& a, BandKind kind) const {
    const QString pages = a.value(QStringLiteral("pages"), QStringLiteral("all"));
    if (pages != u"all" && kind != BandKind::PageHeader && kind != BandKind::PageFooter)
      fail(QStringLiteral("atrybut pages mają tylko <page-header> i <page-footer>"));
    if (pages == u"all") return PageFilter::All;
    if (pages == u"first") return PageFilter::First;
    if (pages == u"not-first") return PageFilter::NotFirst;
    // By now a header has a value other than the three it may have, so "last" and a misspelled
    // word get the same message.
    if (kind == BandKind::PageHeader)
      fail(QStringLiteral("nagłówek strony może mieć pages=\"all\", \"first\" albo \"not-first\""));
    if (pages == u"last") return PageFilter::Last;
    if (pages == u"not-last") return PageFilter::NotLast;
    fail(QStringLiteral("pages musi być all, first, not-first, last albo not-last"));
  }

  // Takes the attributes straight from the element, so a style attribute has no effect on a band,
  // unlike on the objects in it.
  ReportBand readBand(BandKind kind) {
    const Attributes a = attributes();
    ReportBand band;
    band.kind = kind;
    band.line = line();
    band.name = a.value(QStringLiteral("name"));
    band.height = length(a, QStringLiteral("height"), 0);
    band.visibleIf = expression(a, QStringLiteral("visible"));
    band.repeat = flag(a, QStringLiteral("repeat"), false);
    band.fitContent = flag(a, QStringLiteral("fit-content"), false);
    band.keepWithNext = flag(a, QStringLiteral("keep-with-next"), false);
    band.split = flag(a, QStringLiteral("split"), false);
    band.breakAfter = flag(a, QStringLiteral("break-after"), false);
    // Depends on the kind of band, which is why the kind is passed in by the caller and not read
    // from the tag.
    band.pages = pageFilter(a, kind);
    if (band.breakAfter && (kind == BandKind::PageHeader || kind == BandKind::PageFooter))
      fail(QStringLiteral("break-after nie dotyczy nagłówka ani stopki strony"));
    while (xml_.readNextStartElement()) readObject(band, -1);
    return band;
  }

  // Covers what the objects have in common, whatever their tag. The names in follows and column
  // are stored as written; checkTemplate() looks for them once the whole template is known.
  void readCommon(ObjectSpec& o, const Attributes& a) {
    o.line = line();
    o.name = a.value(QStringLiteral("name"));
    o.hidden = flag(a, QStringLiteral("hidden"), false);
    o.visibleIf = expression(a, QStringLiteral("visible"));
    o.follows = a.value(QStringLiteral("follows"));
    o.column = a.value(QStringLiteral("column"));
  }

  // Must run before the steps special to a kind, because <rect> and <chart> replace the frame or
  // the fill set here when the template names none.
  void readBox(ObjectSpec& o, const Attributes& a) {
    o.rect = QRectF(length(a, QStringLiteral("x"), 0), length(a, QStringLiteral("y"), 0),
                    length(a, QStringLiteral("width"), 0), length(a, QStringLiteral("height"), 0));
    o.frame = frameSides(a.value(QStringLiteral("frame")));
    o.frameWidth = length(a, QStringLiteral("frame-width"), 0.5);
    o.frameColor = color(a, QStringLiteral("frame-color"), Qt::black);
    // An invalid QColor means that no fill was named.
    o.fill = color(a, QStringLiteral("fill"), QColor());
    o.stretchToBand = flag(a, QStringLiteral("stretch"), false);
  }

  // Joins the sides as bits, so "left, top" gives FrameLeft | FrameTop and naming a side twice
  // changes nothing. "none" adds no bit, and empty text gives 0.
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

  // Joins one horizontal and one vertical flag, left and top unless named. Both texts and pictures
  // use it.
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
    // Text written as an empty line, "  Total:", "  net" and an indented last line comes out as
    // "Total:" and "net" on two lines. Blank lines in the middle stay.
    QStringList lines = raw.split(u'\n');
    for (auto& line : lines) line = line.trimmed();
    while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines.join(u'\n');
  }

  // Reads one object into the band; in a stack (its index in the band) the object takes
  // the stack's x and width and is placed below the stack's previous object.
  void readObject(ReportBand& band, int stack) {
    const auto tag = xml_.name().toString();
    // From here on the merged map is used, so "contains" is also true for an attribute that comes
    // from the style.
    const Attributes a = styled();
    ObjectSpec o;
    readCommon(o, a);
    o.stack = stack;
    bool consumed = false;  // readElementText consumed the end tag
    if (tag == u"text") {
      o.kind = ObjectKind::Text;
      readBox(o, a);
      readText(o, a);
      // The text comes from the value attribute, which readText() has handled, or else from the
      // element's content.
      if (!a.contains(QStringLiteral("value"))) {
        try {
          // readElementText() accepts no child elements: one inside <text> raises a parser error,
          // which ends the reading and is reported in run().
          o.text = TextTemplate(contentText(xml_.readElementText()));
        } catch (const ReportError& e) {
          fail(e.text());
        }
        consumed = true;
      }
      // Must come after the text is set from either place, as it looks into the text to choose the
      // defaults.
      finishText(o, a);
    } else if (tag == u"picture") {
      o.kind = ObjectKind::Picture;
      readBox(o, a);
      o.source = expression(a, QStringLiteral("source"));
      o.keepAspect = flag(a, QStringLiteral("keep-aspect"), true);
      o.pictureAlign = alignment(a);
    } else if (tag == u"rect") {
      o.kind = ObjectKind::Rect;
      readBox(o, a);
      // A rectangle without a frame attribute is framed on its four sides, where readBox() would
      // leave it with none.
      if (!a.contains(QStringLiteral("frame"))) o.frame = FrameAll;
    } else if (tag == u"line") {
      o.kind = ObjectKind::Line;
      const double x1 = length(a, QStringLiteral("x1"), 0), y1 = length(a, QStringLiteral("y1"), 0);
      // A missing end point falls back to the start, so x1="10" y1="5" y2="25" is a vertical line
      // with the rectangle (10, 5, 0, 20). A line drawn leftwards gets a negative width, as
      // x1="50" x2="20" gives -30.
      o.rect = QRectF(x1, y1, length(a, QStringLiteral("x2"), x1) - x1, length(a, QStringLiteral("y2"), y1) - y1);
      // On a line "width" is the thickness of the stroke, not its extent.
      o.lineWidth = length(a, QStringLiteral("width"), 0.5);
      o.frameColor = color(a, QStringLiteral("color"), Qt::black);
      o.stretchToBand = flag(a, QStringLiteral("stretch"), false);
    } else if (tag == u"chart") {
      o.kind = ObjectKind::Chart;
      readBox(o, a);
      readChart(o, a);
    } else if (tag == u"stack") {
      // A stack inside a stack is refused, so the recursion below goes one level deep.
      if (stack >= 0) fail(QStringLiteral("<stack> nie może leżeć w innym <stack>"));
      o.kind = ObjectKind::Stack;
      readBox(o, a);
      o.gap = length(a, QStringLiteral("gap"), 0);
    } else {
      fail(QStringLiteral("nieznany obiekt <%1>").arg(tag));
    }
    // The stack is already in band.objects, because it is added before its children are read. Its
    // position is passed on as an index, which holds while the list grows, where a reference might
    // not.
    if (stack >= 0) placeInStack(o, a, band.objects[static_cast<size_t>(stack)].spec());
    band.objects.emplace_back(std::move(o));
    if (tag == u"stack") {
      // The children are added to the band right after their stack, in the order in which they are
      // written.
      const int index = static_cast<int>(band.objects.size()) - 1;
      while (xml_.readNextStartElement()) readObject(band, index);
      // The loop has already reached the end tag of <stack>. Skipping once more would run on into
      // the rest of the band, and the same holds for a <text> whose content was read.
      return;
    }
    if (!consumed) xml_.skipCurrentElement();
  }

  void placeInStack(ObjectSpec& o, const Attributes& a, const ObjectSpec& stack) {
    if (o.kind == ObjectKind::Line) fail(QStringLiteral("w <stack> nie ma miejsca na <line>"));
    if (a.contains(QStringLiteral("y"))) fail(QStringLiteral("obiekt w <stack> nie ma atrybutu y: stos sam go układa"));
    // An x inside a stack counts from the stack's left edge. In a stack with x=10 and width=80, a
    // child with x=5 starts at 15 and, having no width of its own, gets 80 - (15 - 10) = 75.
    const double x = stack.rect.x() + (a.contains(QStringLiteral("x")) ? o.rect.x() : 0);
    const double width = a.contains(QStringLiteral("width")) ? o.rect.width() : stack.rect.width() - (x - stack.rect.x());
    // Children start with the top of the stack as their y and keep their own height.
    o.rect = QRectF(x, stack.rect.y(), width, o.rect.height());
    // In a stack a text is as high as its lines, and an empty one takes no room, unless the
    // template says otherwise.
    if (o.kind == ObjectKind::Text && !a.contains(QStringLiteral("hide-empty"))) o.hideEmpty = true;
    // finishText() has already set grow from wrap, so this must come after it to take effect.
    if (o.kind == ObjectKind::Text && !a.contains(QStringLiteral("grow"))) o.grow = true;
  }

  void readText(ObjectSpec& o, const Attributes& a) {
    o.fontFamily = a.value(QStringLiteral("font"));
    // Set just when named; otherwise the call would put an empty expression in place of the
    // object's default.
    if (a.contains(QStringLiteral("font-size"))) o.fontSize = expression(a, QStringLiteral("font-size"));
    o.bold = flag(a, QStringLiteral("bold"), false);
    o.italic = flag(a, QStringLiteral("italic"), false);
    o.underline = flag(a, QStringLiteral("underline"), false);
    o.align = alignment(a);
    o.hideEmpty = flag(a, QStringLiteral("hide-empty"), false);
    o.padding = length(a, QStringLiteral("padding"), 0.6);
    o.color = color(a, QStringLiteral("color"), Qt::black);
    // The format is filled in by parseValueFormat(), which returns false for an unknown word.
    // Without the attribute the call is skipped and the format stays as it was.
    if (a.contains(QStringLiteral("format")) && !parseValueFormat(a.value(QStringLiteral("format")), o.format))
      fail(QStringLiteral("format musi być money, quantity, number, percent albo date"));
    o.decimals = expression(a, QStringLiteral("decimals"));
    if (a.contains(QStringLiteral("value"))) {
      try {
        o.text = TextTemplate(a.value(QStringLiteral("value")));
      } catch (const ReportError& e) {
        fail(e.text());
      }
    }
  }

  // What follows from the text itself: a number stays on one line and shrinks to fit.
  void finishText(ObjectSpec& o, const Attributes& a) const {
    const Expression* only = o.text.onlyExpression();
    // A named format decides by itself. Without one, the text counts as numeric when it consists
    // of a single expression that writes a number.
    o.numeric = isNumericFormat(o.format) || (o.format == ValueFormat::None && only && only->writesNumber());
    // The defaults follow from each other: a numeric text gets wrap and grow off and shrink on,
    // other text the reverse.
    o.wrap = flag(a, QStringLiteral("wrap"), !o.numeric);
    o.grow = flag(a, QStringLiteral("grow"), o.wrap);
    o.shrink = flag(a, QStringLiteral("shrink"), o.numeric);
    o.printsPageCount = o.text.reads(QStringLiteral("TotalPages"));
    // A numeric text with wrap="true" shrinks by default, so it ends up here unless the template
    // also says shrink="false".
    if (o.shrink && o.wrap) fail(QStringLiteral("shrink=\"true\" wymaga wrap=\"false\""));
  }

  void readChart(ObjectSpec& o, const Attributes& a) {
    o.chartDataset = a.value(QStringLiteral("dataset"));
    if (o.chartDataset.isEmpty()) fail(QStringLiteral("<chart> wymaga atrybutu dataset"));
    o.chartValue = expression(a, QStringLiteral("value"));
    if (o.chartValue.isEmpty()) fail(QStringLiteral("<chart> wymaga atrybutu value"));
    o.chartCategory = expression(a, QStringLiteral("category"));
    // Labels are split at commas alone, so a label may contain spaces; the spaces around it are
    // trimmed off.
    o.chartLabels = a.value(QStringLiteral("labels")).split(u',', Qt::SkipEmptyParts);
    for (auto& label : o.chartLabels) label = label.trimmed();
    o.chartValueLabels = flag(a, QStringLiteral("value-labels"), true);
    o.fontFamily = a.value(QStringLiteral("font"));
    if (a.contains(QStringLiteral("font-size"))) o.fontSize = expression(a, QStringLiteral("font-size"));
    o.color = color(a, QStringLiteral("color"), Qt::black);
    // Replaces the unset fill left by readBox(), so a chart has a colour even if the template
    // names none.
    if (!a.contains(QStringLiteral("fill"))) o.fill = QColor(0x4a, 0x7a, 0xb5);
    // Has to come before the parsing below, which overwrites it when the template names a format.
    o.format = ValueFormat::Money;
    if (a.contains(QStringLiteral("format")) && !parseValueFormat(a.value(QStringLiteral("format")), o.format))
      fail(QStringLiteral("format musi być money, quantity, number, percent albo date"));
  }

  QXmlStreamReader xml_;
  QString source_;
  // Style name to its attributes, with those of its base styles already merged in.
  QMap<QString, Attributes> styles_;
  // Filled while reading and also read from: length() takes the paper size from it.
  ReportTemplate result_;
  // The number that the next <keep-together> gets.
  int keepGroups_ = 0;
};

}  // namespace

// A new Reader serves each call, so styles and group numbers do not carry over from one template
// to the next.
ReportTemplate ReportXmlReader::read(const QByteArray& xml, const QString& source) { return Reader(xml, source).run(); }

}  // namespace platform
