#pragma once

#include "platform/report/ValueFormat.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

// The small expression language of the templates: literals, variables, dataset fields,
// arithmetic, comparisons, boolean logic, string concatenation and a fixed set of
// formatting functions. It reads typed values and computes; it never runs anything else,
// and values (also texts coming from the user) are data, never parsed as expressions.
namespace platform {

// What an expression can read.
class IExpressionContext {
 public:
  virtual ~IExpressionContext() = default;
  // A variable's value; throws ReportError when there is no such variable.
  virtual QVariant variable(const QString& name) const = 0;
  // A field of a dataset's current row; throws ReportError when there is no such dataset.
  virtual QVariant field(const QString& dataset, const QString& field) const = 0;
  // sum(dataset.field) and count(dataset) over all rows of a dataset.
  virtual QVariant aggregate(const QString& function, const QString& dataset, const QString& field) const = 0;
  // The language the template writes its numbers and dates in.
  virtual FormatLanguage formats() const { return FormatLanguage::Polish; }
};

struct ExpressionNode;

// A name an expression reads: a variable, a dataset's field or a whole dataset (count).
struct NameUse {
  enum class Kind { Variable, Field, Dataset };
  Kind kind = Kind::Variable;
  QString name;   // the variable or the dataset
  QString field;  // the field of a dataset
};

class Expression {
 public:
  Expression();
  // Parses an expression; throws ReportError with the position for a malformed text.
  explicit Expression(const QString& text);
  ~Expression();
  Expression(Expression&&) noexcept;
  Expression& operator=(Expression&&) noexcept;
  Expression(const Expression&);
  Expression& operator=(const Expression&);

  bool isEmpty() const { return root_ == nullptr; }
  const QString& text() const { return text_; }
  QVariant evaluate(const IExpressionContext& context) const;
  // True when the expression reads the named variable (used to find page totals).
  bool reads(const QString& variable) const;
  // True when it reads any field of a dataset.
  bool readsFields() const;
  // Every name it reads, in the order written.
  void collectNames(std::vector<NameUse>& names) const;
  // True when it is a call of one of the number-writing functions (money, fixed, number).
  bool writesNumber() const;

 private:
  QString text_;
  std::shared_ptr<const ExpressionNode> root_;
};

// A text with expressions in square brackets: "Strona [Page] z [TotalPages]".
// "[[" writes a literal '['.
class TextTemplate {
 public:
  TextTemplate() = default;
  explicit TextTemplate(const QString& text);
  QString evaluate(const IExpressionContext& context) const;
  // The values of the expressions written in the format (the literals as they are).
  QString evaluate(const IExpressionContext& context, ValueFormat format, int decimals) const;
  bool reads(const QString& variable) const;
  bool readsFields() const;
  void collectNames(std::vector<NameUse>& names) const;
  bool isConstant() const;
  // The expression when the text is exactly one expression and nothing else; null otherwise.
  const Expression* onlyExpression() const;

 private:
  struct Segment {
    QString literal;
    Expression expression;
  };
  std::vector<Segment> segments_;
};

// Values as they appear on paper: texts as they are, numbers in the shortest form with a
// decimal comma (a decimal point in English), dates as the short date, booleans as "1"/"0"
// and nothing as "".
QString displayText(const QVariant& value, FormatLanguage language = FormatLanguage::Polish);
// Whether the value holds a number type (not a boolean, not a text).
bool isNumber(const QVariant& value);
// Truth of a value: booleans as they are, numbers not 0, texts not empty.
bool isTrue(const QVariant& value);
double toNumber(const QVariant& value);

}  // namespace platform
