#include "platform/report/Report.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportXmlReader.h"

#include <QFile>

namespace platform {

Report::Report(ReportTemplate layout) : layout_(std::move(layout)) {
  for (const auto& variable : layout_.variables) context_.setVariable(variable.name, variable.value);
}

std::unique_ptr<Report> Report::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw ReportError(QStringLiteral("Nie można otworzyć szablonu %1").arg(path));
  return fromXml(file.readAll(), path);
}

std::unique_ptr<Report> Report::fromXml(const QByteArray& xml, const QString& source) {
  return std::make_unique<Report>(ReportXmlReader::read(xml, source));
}

void Report::setVariable(const QString& name, const QVariant& value) { context_.setVariable(name, value); }

QVariant Report::variable(const QString& name) const { return context_.variableValue(name); }

bool Report::hasVariable(const QString& name) const { return context_.hasVariable(name); }

void Report::addDataset(ReportDataAdapter* adapter) { context_.addDataset(adapter); }

ReportObject* Report::findObject(const QString& name) {
  if (name.isEmpty()) return nullptr;
  const auto inBand = [&](ReportBand& band) -> ReportObject* {
    for (auto& object : band.objects)
      if (object.name() == name) return &object;
    return nullptr;
  };
  for (auto& table : layout_.tables)
    for (auto& column : table.columns)
      if (column.name() == name) return &column;
  for (auto* bands : {&layout_.pageHeaders, &layout_.pageFooters})
    for (auto& band : *bands)
      if (auto* found = inBand(band)) return found;
  for (auto& section : layout_.body)
    for (auto& band : section.bands)
      if (auto* found = inBand(band)) return found;
  return nullptr;
}

const PreparedReport& Report::prepare() {
  prepared_.reset();
  prepared_ = std::make_unique<PreparedReport>(layoutReport(layout_, context_));
  return *prepared_;
}

const PreparedReport& Report::prepared() const {
  static const PreparedReport empty;
  return prepared_ ? *prepared_ : empty;
}

}  // namespace platform
