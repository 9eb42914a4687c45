/*
 * Checks that the names used in a template exist, before anything is laid out. Declarations are
 * gathered first into sets of variables, dataset fields, objects and columns; totals join them
 * next, and then the page, the bands and the sections are walked and their expressions looked up
 * in those sets. The first fault ends the check with a ReportError naming the source and the line.
 * Variables, totals, datasets and fields are compared without regard to case, objects and columns
 * exactly.
 */
#include "platform/report/TemplateCheck.h"

#include "platform/report/ReportError.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace platform {

namespace {

// Holds references to the template and the catalogue, so both must outlive it.
class Checker {
 public:
  Checker(const ReportTemplate& report, const DatasetCatalog* catalogue) : report_(report), catalogue_(catalogue) {}

  void run() {
    // The order matters: checkTotals() needs the variables to find name clashes, and the checks
    // after it need the totals, or a band that prints one would be refused.
    collectDeclarations();
    checkTotals();
    checkPage();
    for (const auto* bands : {&report_.pageHeaders, &report_.pageFooters})
      for (const auto& band : *bands) checkBand(band);
    for (const auto& section : report_.body) checkSection(section);
  }

 private:
  [[noreturn]] void fail(int line, const QString& what) const {
    throw ReportError(QStringLiteral("Szablon %1, wiersz %2: %3").arg(report_.source).arg(line).arg(what));
  }

  void collectDeclarations() {
    for (const auto& v : report_.variables) {
      if (variables_.contains(v.name.toLower())) fail(v.line, QStringLiteral("zmienna \"%1\" zadeklarowana dwa razy").arg(v.name));
      variables_.insert(v.name.toLower());
    }
    for (const auto& d : report_.datasets) {
      if (declaredFields_.contains(d.name.toLower()))
        fail(d.line, QStringLiteral("zbiór danych \"%1\" zadeklarowany dwa razy").arg(d.name));
      QSet<QString> fields;
      for (const auto& f : d.fields) fields.insert(f.toUpper());
      declaredFields_.insert(d.name.toLower(), fields);
      // With a catalogue, a declared dataset must exist there. Its fields are compared just when
      // the catalogue lists some for it.
      if (catalogue_) {
        const DatasetSchema* schema = schemaOf(d.name);
        if (!schema) fail(d.line, QStringLiteral("nieznany zbiór danych \"%1\"").arg(d.name));
        for (const auto& f : d.fields)
          if (!schema->fields.isEmpty() && !schema->fields.contains(f, Qt::CaseInsensitive))
            fail(d.line, QStringLiteral("zbiór danych \"%1\" nie ma pola \"%2\"").arg(d.name, f));
      }
    }
    QSet<QString> objects;
    // Names are unique across table columns, page headers and footers, and the body together.
    // Objects without a name are left out.
    const auto addObject = [&](const ReportObject& object) {
      if (object.name().isEmpty()) return;
      if (objects.contains(object.name()))
        fail(object.spec().line, QStringLiteral("obiekt \"%1\" nazwany dwa razy").arg(object.name()));
      objects.insert(object.name());
    };
    for (const auto& table : report_.tables)
      for (const auto& column : table.columns) {
        addObject(column);
        columns_.insert(column.name());
      }
    const auto addBand = [&](const ReportBand& band) {
      for (const auto& object : band.objects) addObject(object);
    };
    for (const auto* bands : {&report_.pageHeaders, &report_.pageFooters})
      for (const auto& band : *bands) addBand(band);
    for (const auto& section : report_.body)
      for (const auto& band : section.bands) addBand(band);
    objects_ = objects;
    // Done after the columns are collected, so a column may follow one that is declared further
    // down.
    for (const auto& table : report_.tables)
      for (const auto& column : table.columns)
        if (!column.spec().follows.isEmpty() && !columns_.contains(column.spec().follows))
          fail(column.spec().line, QStringLiteral("kolumna \"%1\" w atrybucie follows nie istnieje").arg(column.spec().follows));
  }

  // Null means either that there is no catalogue or that the dataset is not in it; checkDataset()
  // tells the two apart by testing catalogue_ first.
  const DatasetSchema* schemaOf(const QString& dataset) const {
    if (!catalogue_) return nullptr;
    for (const auto& schema : *catalogue_)
      if (schema.name.compare(dataset, Qt::CaseInsensitive) == 0) return &schema;
    return nullptr;
  }

  void checkDataset(const QString& dataset, int line) const {
    if (catalogue_ && !schemaOf(dataset)) fail(line, QStringLiteral("nieznany zbiór danych \"%1\"").arg(dataset));
  }

  // The catalogue's field list decides if it has one, then the fields declared in the template. A
  // known dataset with neither is refused with a request to declare them. Without a catalogue, a
  // field of an undeclared dataset passes.
  void checkField(const QString& dataset, const QString& field, int line) const {
    checkDataset(dataset, line);
    const DatasetSchema* schema = schemaOf(dataset);
    if (schema && !schema->fields.isEmpty()) {
      if (!schema->fields.contains(field, Qt::CaseInsensitive))
        fail(line, QStringLiteral("zbiór danych \"%1\" nie ma pola \"%2\"").arg(dataset, field));
      return;
    }
    const auto declared = declaredFields_.find(dataset.toLower());
    if (declared != declaredFields_.end()) {
      if (!declared->contains(field.toUpper()))
        fail(line, QStringLiteral("pole \"%1.%2\" nie jest zadeklarowane w <datasets>").arg(dataset, field));
      return;
    }
    if (schema)
      fail(line, QStringLiteral("pola zbioru \"%1\" trzeba zadeklarować: <datasets><dataset name=\"%1\" fields=\"...\"/>")
                     .arg(dataset));
  }

  void checkNames(const std::vector<NameUse>& names, int line) const {
    for (const auto& use : names) {
      switch (use.kind) {
        case NameUse::Kind::Variable: {
          const QString key = use.name.toLower();
          // The names page, totalpages and line need no declaration; checkTotals() keeps totals
          // from taking them.
          if (key == u"page" || key == u"totalpages" || key == u"line" || totals_.contains(key) || variables_.contains(key))
            break;
          fail(line, QStringLiteral("nieznana zmienna \"%1\" (brak jej w <variables>)").arg(use.name));
        }
        case NameUse::Kind::Field:
          checkField(use.name, use.field, line);
          break;
        case NameUse::Kind::Dataset:
          checkDataset(use.name, line);
          break;
      }
    }
  }

  void checkExpression(const Expression& expression, int line) const {
    std::vector<NameUse> names;
    expression.collectNames(names);
    checkNames(names, line);
  }

  void checkPage() const {
    const auto& page = report_.page;
    for (const Expression* e : {&page.marginLeft, &page.marginTop, &page.marginRight, &page.marginBottom, &page.background})
      checkExpression(*e, page.line);
  }

  void checkTotals() {
    QHash<QString, const ReportSection*> masters;
    for (const auto& section : report_.body)
      if (section.kind == SectionKind::Master) masters.insert(section.dataset.toLower(), &section);
    // Two passes, so that the expression of a total may name a total declared after it.
    for (const auto& total : report_.totals) {
      const QString key = total.name.toLower();
      if (totals_.contains(key) || variables_.contains(key) || key == u"page" || key == u"totalpages" || key == u"line")
        fail(total.line, QStringLiteral("nazwa sumy \"%1\" jest już zajęta").arg(total.name));
      totals_.insert(key);
    }
    for (const auto& total : report_.totals) {
      const ReportSection* master = masters.value(total.dataset.toLower());
      // A total is tied to a <master> that goes through its dataset; without one it is refused.
      if (!master) fail(total.line, QStringLiteral("suma \"%1\": żaden <master> nie przechodzi zbioru \"%2\"").arg(total.name, total.dataset));
      if (total.reset == ReportTotal::Reset::Group) {
        // The group must be one of that master's own, as a group of another dataset could not
        // reset the total.
        const bool found = std::any_of(master->groups.begin(), master->groups.end(), [&](const ReportGroup& g) {
          return g.name.compare(total.group, Qt::CaseInsensitive) == 0;
        });
        if (!found) fail(total.line, QStringLiteral("suma \"%1\": nieznana grupa \"%2\"").arg(total.name, total.group));
      }
      checkExpression(total.value, total.line);
      checkExpression(total.start, total.line);
    }
  }

  void checkSection(const ReportSection& section) const {
    if (section.kind == SectionKind::Master) checkDataset(section.dataset, section.line);
    for (const auto& group : section.groups) checkExpression(group.key, group.line);
    for (const auto& band : section.bands) checkBand(band);
  }

  void checkBand(const ReportBand& band) const {
    checkExpression(band.visibleIf, band.line);
    for (const auto& object : band.objects) checkObject(object.spec());
  }

  void checkObject(const ObjectSpec& o) const {
    // Objects may follow one that stands later or in another band, as objects_ was filled from the
    // whole template beforehand. It holds the table columns too.
    if (!o.follows.isEmpty() && !objects_.contains(o.follows))
      fail(o.line, QStringLiteral("nieznany obiekt \"%1\" w atrybucie follows").arg(o.follows));
    if (!o.column.isEmpty() && !columns_.contains(o.column))
      fail(o.line, QStringLiteral("nieznana kolumna \"%1\"").arg(o.column));
    // Gathers the names from the object's expressions whatever its kind. An expression added to
    // ObjectSpec must be added here as well, or its names go unchecked.
    std::vector<NameUse> names;
    o.visibleIf.collectNames(names);
    o.text.collectNames(names);
    o.fontSize.collectNames(names);
    o.source.collectNames(names);
    o.decimals.collectNames(names);
    o.chartValue.collectNames(names);
    o.chartCategory.collectNames(names);
    checkNames(names, o.line);
    if (o.kind == ObjectKind::Chart) checkDataset(o.chartDataset, o.line);
  }

  const ReportTemplate& report_;
  const DatasetCatalog* catalogue_;
  QSet<QString> variables_;  // lower case
  QSet<QString> totals_;     // lower case
  // A dataset declared without fields has an empty set here, which differs from having no entry:
  // its fields then count as undeclared.
  QHash<QString, QSet<QString>> declaredFields_;  // lower-case dataset -> upper-case fields
  QSet<QString> objects_;
  QSet<QString> columns_;
};

}  // namespace

// A null catalogue limits the check to what the template itself declares.
void checkTemplate(const ReportTemplate& report, const DatasetCatalog* catalogue) { Checker(report, catalogue).run(); }

}  // namespace platform
