/*
 * Parses each expression once into a tree of immutable nodes and evaluates that tree as often as
 * needed against an IExpressionContext that supplies the values. TextTemplate cuts a text into
 * literals and bracketed parts, and each bracketed part becomes an Expression, which runs Parser
 * over its trimmed text and keeps the root. Evaluation recurses through evaluateNode and
 * callFunction on typed QVariants, which displayText, toNumber and isTrue convert where an
 * operator needs it. Malformed text throws while parsing, but unknown functions, wrong argument
 * counts and division by zero show up only on evaluation.
 */
#include "platform/report/Expression.h"

#include "platform/report/ReportError.h"
#include "platform/text/Formats.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace platform {

// One node of the parsed tree. Unary nodes have one argument and Binary nodes two, which
// evaluateNode relies on when it indexes args; a Call holds as many as were written, so
// callFunction checks the count.
struct ExpressionNode {
  enum class Kind { Literal, Variable, Field, Unary, Binary, Call };
  // Literal is the default because Parser::literal sets only the value and leaves the kind alone.
  Kind kind = Kind::Literal;
  QVariant literal;
  QString name;   // variable, dataset, function or operator
  QString field;  // field of a dataset
  std::vector<std::shared_ptr<const ExpressionNode>> args;
};

namespace {

using NodePtr = std::shared_ptr<const ExpressionNode>;

// Booleans count as numbers in arithmetic and comparisons.
bool isNumeric(const QVariant& v) { return isNumber(v) || v.typeId() == QMetaType::Bool; }

bool isDate(const QVariant& v) {
  return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// Booleans pass this test too, so callers that want integer arithmetic exclude them separately.
bool isWhole(const QVariant& v) {
  return isNumeric(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

// The time of day is dropped, so comparisons and differences work in whole days. A text is tried
// as a short date first and then as dd.MM.yyyy; anything else gives an invalid QDate, which
// callers have to expect.
QDate toDate(const QVariant& v) {
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QString) {
    if (auto d = parseShortDate(v.toString())) return *d;
    return QDate::fromString(v.toString(), QStringLiteral("dd.MM.yyyy"));
  }
  return {};
}

// Recursive descent with one method per precedence level, each calling the next tighter one: or,
// and, not, comparison, sum, product, unary minus, primary. A new operator belongs at the level
// that matches its binding strength. The text is held by reference and must outlive the parser.
class Parser {
 public:
  explicit Parser(const QString& text) : text_(text) {}

  // Text left over after a complete expression is an error, so "a b" fails at the b instead of
  // silently evaluating to a.
  NodePtr parseAll() {
    auto node = parseOr();
    skipBlanks();
    if (pos_ < text_.size()) fail(QStringLiteral("nieoczekiwany znak '%1'").arg(text_[pos_]));
    return node;
  }

 private:
  // The reported position counts from 1 within the trimmed text: "2 +" fails with pos_ at 3 and
  // reports position 4.
  [[noreturn]] void fail(const QString& what) const {
    throw ReportError(QStringLiteral("Błąd w wyrażeniu \"%1\" (pozycja %2): %3").arg(text_).arg(pos_ + 1).arg(what));
  }

  void skipBlanks() {
    while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
  }

  // Matches a keyword only when no identifier character follows it, so a variable called "order"
  // is not read as "or" followed by "der".
  bool peekWord(const QString& word) {
    skipBlanks();
    if (text_.mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
    const qsizetype end = pos_ + word.size();
    return end >= text_.size() || !(text_[end].isLetterOrNumber() || text_[end] == u'_');
  }

  bool takeWord(const QString& word) {
    if (!peekWord(word)) return false;
    pos_ += word.size();
    return true;
  }

  // Matches by prefix alone, without a boundary check, so longer symbols must be tried before
  // their own prefixes. Blanks are skipped even when the symbol is not found.
  bool take(const QString& symbol) {
    skipBlanks();
    if (!text_.mid(pos_).startsWith(symbol)) return false;
    pos_ += symbol.size();
    return true;
  }

  static NodePtr make(ExpressionNode::Kind kind, QString name, std::vector<NodePtr> args = {}) {
    auto node = std::make_shared<ExpressionNode>();
    node->kind = kind;
    node->name = std::move(name);
    node->args = std::move(args);
    return node;
  }

  NodePtr parseOr() {
    auto left = parseAnd();
    while (takeWord(QStringLiteral("or"))) left = make(ExpressionNode::Kind::Binary, QStringLiteral("or"), {left, parseAnd()});
    return left;
  }

  NodePtr parseAnd() {
    auto left = parseNot();
    while (takeWord(QStringLiteral("and")))
      left = make(ExpressionNode::Kind::Binary, QStringLiteral("and"), {left, parseNot()});
    return left;
  }

  // Binds looser than a comparison, so "not a = b" means not (a = b). The recursion allows "not
  // not a".
  NodePtr parseNot() {
    if (takeWord(QStringLiteral("not"))) return make(ExpressionNode::Kind::Unary, QStringLiteral("not"), {parseNot()});
    return parseComparison();
  }

  // Takes at most one comparison: in "a < b < c" the second "<" is left over and parseAll rejects
  // it.
  NodePtr parseComparison() {
    auto left = parseSum();
    // The two-character operators come first; with "<" ahead of them, "a <= b" would be split
    // after "<" and fail on the "=".
    static const QString operators[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                        QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">")};
    for (const auto& op : operators)
      if (take(op)) return make(ExpressionNode::Kind::Binary, op, {left, parseSum()});
    return left;
  }

  // The loop makes the operators group to the left: 10 - 3 - 2 becomes (10 - 3) - 2 = 5. Recursing
  // on the right side would give 9.
  NodePtr parseSum() {
    auto left = parseProduct();
    for (;;) {
      if (take(QStringLiteral("+")))
        left = make(ExpressionNode::Kind::Binary, QStringLiteral("+"), {left, parseProduct()});
      else if (take(QStringLiteral("-")))
        left = make(ExpressionNode::Kind::Binary, QStringLiteral("-"), {left, parseProduct()});
      else
        return left;
    }
  }

  NodePtr parseProduct() {
    auto left = parseUnary();
    for (;;) {
      if (take(QStringLiteral("*")))
        left = make(ExpressionNode::Kind::Binary, QStringLiteral("*"), {left, parseUnary()});
      else if (take(QStringLiteral("/")))
        left = make(ExpressionNode::Kind::Binary, QStringLiteral("/"), {left, parseUnary()});
      else
        return left;
    }
  }

  // The minus applies before any product, so "-a * b" is (-a) * b.
  NodePtr parseUnary() {
    if (take(QStringLiteral("-"))) return make(ExpressionNode::Kind::Unary, QStringLiteral("-"), {parseUnary()});
    return parsePrimary();
  }

  QString identifier() {
    skipBlanks();
    const qsizetype start = pos_;
    while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_')) ++pos_;
    return text_.mid(start, pos_ - start);
  }

  // The first character decides the case: a bracket, a quote, a digit, or a name. A name then
  // turns into a boolean, a call, a field or a variable depending on what follows it.
  NodePtr parsePrimary() {
    skipBlanks();
    if (pos_ >= text_.size()) fail(QStringLiteral("brak wartości"));
    const QChar c = text_[pos_];
    if (take(QStringLiteral("("))) {
      auto inner = parseOr();
      if (!take(QStringLiteral(")"))) fail(QStringLiteral("brak ')'"));
      return inner;
    }
    if (c == u'\'' || c == u'"') return parseString(c);
    if (c.isDigit()) return parseNumber();
    if (!(c.isLetter() || c == u'_')) fail(QStringLiteral("nieoczekiwany znak '%1'").arg(c));

    const QString name = identifier();
    // Tested before calls and fields, so true and false cannot serve as names of variables,
    // datasets or functions.
    if (name.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return literal(true);
    if (name.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return literal(false);
    if (take(QStringLiteral("("))) {
      std::vector<NodePtr> args;
      // An immediate ")" means a call without arguments; otherwise at least one argument is
      // required, and so is one after each comma.
      if (!take(QStringLiteral(")"))) {
        do args.push_back(parseOr());
        while (take(QStringLiteral(",")));
        if (!take(QStringLiteral(")"))) fail(QStringLiteral("brak ')'"));
      }
      // Function names are lowered here because callFunction, nodeNames and writesNumber compare
      // them exactly. Variable, dataset and field names keep their spelling.
      return make(ExpressionNode::Kind::Call, name.toLower(), std::move(args));
    }
    // The failed take of "(" above has already skipped blanks, so "a .b" is read as a field too.
    if (pos_ < text_.size() && text_[pos_] == u'.') {
      ++pos_;
      const QString field = identifier();
      if (field.isEmpty()) fail(QStringLiteral("brak nazwy pola"));
      auto node = std::make_shared<ExpressionNode>();
      node->kind = ExpressionNode::Kind::Field;
      node->name = name;
      node->field = field;
      return node;
    }
    return make(ExpressionNode::Kind::Variable, name);
  }

  static NodePtr literal(const QVariant& value) {
    auto node = std::make_shared<ExpressionNode>();
    node->literal = value;
    return node;
  }

  // Expects pos_ on the opening quote. The other kind of quote is ordinary content, and 'it''s'
  // yields it's.
  NodePtr parseString(QChar quote) {
    ++pos_;
    QString value;
    for (;;) {
      if (pos_ >= text_.size()) fail(QStringLiteral("niezamknięty tekst"));
      const QChar c = text_[pos_++];
      if (c == quote) {
        // A doubled quote stands for the quote itself.
        if (pos_ < text_.size() && text_[pos_] == quote) {
          value += quote;
          ++pos_;
          continue;
        }
        return literal(value);
      }
      value += c;
    }
  }

  // Only a point separates decimals here, since a comma separates arguments. "12" becomes an
  // integer and "12.0" a double, which later decides between integer and floating arithmetic;
  // "1.2.3" is rejected.
  NodePtr parseNumber() {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == u'.')) ++pos_;
    const QString digits = text_.mid(start, pos_ - start);
    bool ok = false;
    // An integer too large for qlonglong falls through and is stored as a double.
    if (!digits.contains(u'.')) {
      const qlonglong whole = digits.toLongLong(&ok);
      if (ok) return literal(whole);
    }
    const double value = digits.toDouble(&ok);
    if (!ok) fail(QStringLiteral("niepoprawna liczba '%1'").arg(digits));
    return literal(value);
  }

  const QString& text_;
  qsizetype pos_ = 0;
};

// Declared ahead because callFunction and evaluateNode call each other. The text is passed along
// only for error messages.
QVariant evaluateNode(const ExpressionNode& node, const IExpressionContext& context, const QString& text);

// A missing value (an empty field) compares as the empty value of the other side's type,
// so "pozycje.RABATPR = 0" holds for a discount that is not set.
QVariant emptyLike(const QVariant& other) {
  if (isNumeric(other)) return 0.0;
  if (isDate(other)) return QDate();
  return QString();
}

// Returns -1, 0 or 1, or the sign of a text comparison. The types are tried in order: two numbers,
// then a date on either side, then a number against a text, then plain text. Two missing values
// both become empty texts and compare equal.
int compareValues(const QVariant& left, const QVariant& right) {
  const QVariant a = left.isValid() ? left : emptyLike(right);
  const QVariant b = right.isValid() ? right : emptyLike(left);
  if (isNumeric(a) && isNumeric(b)) {
    const double x = toNumber(a), y = toNumber(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // One date is enough to compare as dates, so a text such as "05.03.2024" can be compared with a
  // date field.
  if (isDate(a) || isDate(b)) {
    const QDate x = toDate(a), y = toDate(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // A number against a text compares by value only if both sides parse; otherwise the case falls
  // through to the text comparison below.
  if ((isNumeric(a) && !a.isNull() && b.typeId() == QMetaType::QString) ||
      (isNumeric(b) && !b.isNull() && a.typeId() == QMetaType::QString)) {
    const auto x = parseFloat(displayText(a)), y = parseFloat(displayText(b));
    if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
  }
  return QString::compare(displayText(a), displayText(b));
}

// The order of the cases matters: text first, then dates, then numbers. By the last lines the only
// operator left is division.
QVariant arithmetic(const QString& op, const QVariant& a, const QVariant& b, const QString& text,
                    FormatLanguage language) {
  // One text operand is enough to concatenate, and sums group to the left: 1 + 2 + 'x' gives "3x",
  // but 'x' + 1 + 2 gives "x12".
  if (op == u"+" && (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString))
    return displayText(a, language) + displayText(b, language);
  // The number counts days, and its fraction is cut off by the cast.
  if (op == u"+" && isDate(a) && isNumeric(b)) return toDate(a).addDays(static_cast<qint64>(toNumber(b)));
  // Counts from b to a, so 10.03 minus 01.03 gives 9, and the reverse order gives -9.
  if (op == u"-" && isDate(a) && isDate(b)) return static_cast<qlonglong>(toDate(b).daysTo(toDate(a)));
  // Integers stay exact by avoiding double. Booleans are left out, so true + true is the double
  // 2.0.
  const bool whole = isWhole(a) && isWhole(b) && a.typeId() != QMetaType::Bool && b.typeId() != QMetaType::Bool;
  const double x = toNumber(a), y = toNumber(b);
  if (op == u"+") return whole ? QVariant(a.toLongLong() + b.toLongLong()) : QVariant(x + y);
  if (op == u"-") return whole ? QVariant(a.toLongLong() - b.toLongLong()) : QVariant(x - y);
  if (op == u"*") return whole ? QVariant(a.toLongLong() * b.toLongLong()) : QVariant(x * y);
  if (y == 0) throw ReportError(QStringLiteral("Dzielenie przez zero w wyrażeniu \"%1\"").arg(text));
  // Division yields a double even for two integers: 7 / 2 is 3.5, not 3.
  return x / y;
}

// Arguments are evaluated on demand through arg, so a function decides which of them run. Each
// branch calls need before it touches an argument.
QVariant callFunction(const ExpressionNode& node, const IExpressionContext& context, const QString& text) {
  const auto arg = [&](size_t i) { return evaluateNode(*node.args.at(i), context, text); };
  const size_t n = node.args.size();
  const auto need = [&](size_t low, size_t high) {
    if (n < low || n > high)
      throw ReportError(QStringLiteral("Zła liczba argumentów funkcji %1 w wyrażeniu \"%2\"").arg(node.name, text));
  };
  const QString& f = node.name;
  // Only the chosen branch is evaluated, so iif(x = 0, 0, 10 / x) does not divide when x is 0.
  if (f == u"iif") {
    need(3, 3);
    return isTrue(arg(0)) ? arg(1) : arg(2);
  }
  const FormatLanguage language = context.formats();
  if (f == u"money") {
    need(1, 2);
    return formatGrouped(toNumber(arg(0)), n == 2 ? static_cast<int>(toNumber(arg(1))) : 2, language);
  }
  if (f == u"fixed") {
    need(2, 3);
    const int decimals = static_cast<int>(toNumber(arg(1)));
    return n == 3 && isTrue(arg(2)) ? formatGrouped(toNumber(arg(0)), decimals, language)
                                    : formatPlain(toNumber(arg(0)), decimals, language);
  }
  if (f == u"number") {
    need(1, 1);
    return formatShortest(toNumber(arg(0)), language);
  }
  if (f == u"date") {
    need(1, 2);
    const QDate date = toDate(arg(0));
    // A missing or unreadable date prints as an empty text instead of raising an error.
    if (!date.isValid()) return QString();
    return n == 2 ? formatDate(date, displayText(arg(1))) : formatShortDate(date);
  }
  if (f == u"upper" || f == u"lower" || f == u"trim" || f == u"str") {
    need(1, 1);
    const QString value = displayText(arg(0));
    if (f == u"upper") return value.toUpper();
    if (f == u"lower") return value.toLower();
    if (f == u"trim") return value.trimmed();
    return value;
  }
  if (f == u"empty") {
    need(1, 1);
    return displayText(arg(0)).trimmed().isEmpty();
  }
  if (f == u"len") {
    need(1, 1);
    return static_cast<qlonglong>(displayText(arg(0)).size());
  }
  if (f == u"round") {
    need(1, 2);
    // Scales, rounds and scales back: round(12.345, 1) goes through 123.45 and 123 to 12.3.
    // std::round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    const double factor = std::pow(10.0, n == 2 ? toNumber(arg(1)) : 0.0);
    return std::round(toNumber(arg(0)) * factor) / factor;
  }
  if (f == u"sum" || f == u"count") {
    need(1, 1);
    // Looks at the argument's node instead of its value, because the context needs the names to go
    // over all rows. Therefore sum(d.x * 2) is refused.
    const auto& target = *node.args[0];
    if (f == u"sum" && target.kind == ExpressionNode::Kind::Field)
      return context.aggregate(f, target.name, target.field);
    if (f == u"count" && target.kind == ExpressionNode::Kind::Variable)
      return context.aggregate(f, target.name, QString());
    throw ReportError(QStringLiteral("Funkcja %1 oczekuje %2 w wyrażeniu \"%3\"")
                          .arg(f, f == u"sum" ? QStringLiteral("pola zbioru danych") : QStringLiteral("zbioru danych"), text));
  }
  throw ReportError(QStringLiteral("Nieznana funkcja %1 w wyrażeniu \"%2\"").arg(f, text));
}

QVariant evaluateNode(const ExpressionNode& node, const IExpressionContext& context, const QString& text) {
  using Kind = ExpressionNode::Kind;
  switch (node.kind) {
    case Kind::Literal:
      return node.literal;
    case Kind::Variable:
      return context.variable(node.name);
    case Kind::Field:
      return context.field(node.name, node.field);
    case Kind::Call:
      return callFunction(node, context, text);
    case Kind::Unary: {
      const QVariant value = evaluateNode(*node.args[0], context, text);
      if (node.name == u"not") return !isTrue(value);
      // Whole numbers keep their integer type when negated; a boolean takes the numeric path, so
      // -true is -1.0.
      if (isWhole(value) && value.typeId() != QMetaType::Bool) return -value.toLongLong();
      return -toNumber(value);
    }
    case Kind::Binary: {
      const QString& op = node.name;
      // The C++ operators stop early, so in "x <> 0 and 10 / x > 1" the division is not evaluated
      // when x is 0. The result is a boolean, not one of the operands.
      if (op == u"and") return isTrue(evaluateNode(*node.args[0], context, text)) &&
                               isTrue(evaluateNode(*node.args[1], context, text));
      if (op == u"or") return isTrue(evaluateNode(*node.args[0], context, text)) ||
                              isTrue(evaluateNode(*node.args[1], context, text));
      const QVariant a = evaluateNode(*node.args[0], context, text);
      const QVariant b = evaluateNode(*node.args[1], context, text);
      if (op == u"=") return compareValues(a, b) == 0;
      if (op == u"<>") return compareValues(a, b) != 0;
      if (op == u"<") return compareValues(a, b) < 0;
      if (op == u">") return compareValues(a, b) > 0;
      if (op == u"<=") return compareValues(a, b) <= 0;
      if (op == u">=") return compareValues(a, b) >= 0;
      return arithmetic(op, a, b, text, context.formats());
    }
  }
  return {};
}

// Walks depth first with arguments left to right, which keeps the names in written order. Repeated
// names are added again each time.
void nodeNames(const ExpressionNode& node, std::vector<NameUse>& names) {
  using Kind = ExpressionNode::Kind;
  if (node.kind == Kind::Variable) {
    names.push_back({NameUse::Kind::Variable, node.name, QString()});
    return;
  }
  if (node.kind == Kind::Field) {
    names.push_back({NameUse::Kind::Field, node.name, node.field});
    return;
  }
  // The parser stores the argument of count as a Variable node, so it is caught here; the general
  // recursion would report the dataset as a variable.
  if (node.kind == Kind::Call && node.name == u"count" && node.args.size() == 1 &&
      node.args[0]->kind == Kind::Variable) {
    names.push_back({NameUse::Kind::Dataset, node.args[0]->name, QString()});
    return;
  }
  for (const auto& child : node.args) nodeNames(*child, names);
}

// A field inside sum counts as read, while count(dataset) does not, as it holds no Field node.
bool nodeReadsFields(const ExpressionNode& node) {
  if (node.kind == ExpressionNode::Kind::Field) return true;
  for (const auto& child : node.args)
    if (nodeReadsFields(*child)) return true;
  return false;
}

bool nodeReads(const ExpressionNode& node, const QString& variable) {
  if (node.kind == ExpressionNode::Kind::Variable && node.name.compare(variable, Qt::CaseInsensitive) == 0) return true;
  for (const auto& child : node.args)
    if (nodeReads(*child, variable)) return true;
  return false;
}

}  // namespace

Expression::Expression() = default;
// A blank text leaves root_ null: isEmpty is then true, evaluate returns an invalid QVariant and
// the queries answer false.
Expression::Expression(const QString& text) : text_(text.trimmed()) {
  if (!text_.isEmpty()) root_ = Parser(text_).parseAll();
}
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
// Copies share one tree, which works because nodes are const once parsed.
Expression::Expression(const Expression&) = default;
Expression& Expression::operator=(const Expression&) = default;

QVariant Expression::evaluate(const IExpressionContext& context) const {
  return root_ ? evaluateNode(*root_, context, text_) : QVariant();
}

bool Expression::reads(const QString& variable) const { return root_ && nodeReads(*root_, variable); }

bool Expression::readsFields() const { return root_ && nodeReadsFields(*root_); }

void Expression::collectNames(std::vector<NameUse>& names) const {
  if (root_) nodeNames(*root_, names);
}

// Only the outermost call counts: money(x) qualifies, but money(x) + ' zł' is a concatenation and
// does not.
bool Expression::writesNumber() const {
  return root_ && root_->kind == ExpressionNode::Kind::Call &&
         (root_->name == u"money" || root_->name == u"fixed" || root_->name == u"number");
}

// Each segment is a literal followed by an expression. "Strona [Page] z [TotalPages]" gives
// {"Strona ", Page} and {" z ", TotalPages}; a "]" outside brackets is ordinary text.
TextTemplate::TextTemplate(const QString& text) {
  QString literal;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    // Must come before the test for a single bracket, which would otherwise open an expression at
    // the first "[".
    if (c == u'[' && i + 1 < text.size() && text[i + 1] == u'[') {
      literal += u'[';
      i += 2;
      continue;
    }
    if (c != u'[') {
      literal += c;
      ++i;
      continue;
    }
    // Find the closing bracket, skipping brackets inside quoted texts.
    qsizetype j = i + 1;
    // Null while outside a quoted text. A doubled quote closes and reopens the quoting at once, so
    // it needs no case of its own, and a "]" in quotes does not end the expression.
    QChar quote;
    for (; j < text.size(); ++j) {
      const QChar d = text[j];
      if (!quote.isNull()) {
        if (d == quote) quote = QChar();
      } else if (d == u'\'' || d == u'"') {
        quote = d;
      } else if (d == u']') {
        break;
      }
    }
    if (j >= text.size()) throw ReportError(QStringLiteral("Brak ']' w tekście \"%1\"").arg(text));
    segments_.push_back({literal, Expression(text.mid(i + 1, j - i - 1))});
    literal.clear();
    i = j + 1;
  }
  // Text after the last bracket is stored with an empty expression, which evaluation skips.
  if (!literal.isEmpty()) segments_.push_back({literal, Expression()});
}

QString TextTemplate::evaluate(const IExpressionContext& context) const {
  return evaluate(context, ValueFormat::None, -1);
}

QString TextTemplate::evaluate(const IExpressionContext& context, ValueFormat format, int decimals) const {
  // Shortcut for a text without expressions, which needs neither the context nor any formatting.
  if (segments_.size() == 1 && segments_[0].expression.isEmpty()) return segments_[0].literal;
  QString result;
  for (const auto& segment : segments_) {
    result += segment.literal;
    if (!segment.expression.isEmpty())
      result += formatValue(segment.expression.evaluate(context), format, decimals, context.formats());
  }
  return result;
}

bool TextTemplate::reads(const QString& variable) const {
  for (const auto& segment : segments_)
    if (segment.expression.reads(variable)) return true;
  return false;
}

bool TextTemplate::readsFields() const {
  for (const auto& segment : segments_)
    if (segment.expression.readsFields()) return true;
  return false;
}

void TextTemplate::collectNames(std::vector<NameUse>& names) const {
  for (const auto& segment : segments_) segment.expression.collectNames(names);
}

// Even a blank beside the brackets gives null: " [x]" has a literal and "[x] " a second segment.
// The pointer refers into segments_, so it lasts only while this template exists unchanged.
const Expression* TextTemplate::onlyExpression() const {
  if (segments_.size() != 1 || !segments_[0].literal.isEmpty() || segments_[0].expression.isEmpty()) return nullptr;
  return &segments_[0].expression;
}

bool TextTemplate::isConstant() const {
  for (const auto& segment : segments_)
    if (!segment.expression.isEmpty()) return false;
  return true;
}

QString displayText(const QVariant& value, FormatLanguage language) {
  if (!value.isValid() || value.isNull()) return QString();
  switch (value.typeId()) {
    case QMetaType::QString:
      return value.toString();
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
      return formatShortest(value.toDouble(), language);
    case QMetaType::QDate:
      return formatShortDate(value.toDate());
    case QMetaType::QDateTime:
      return formatShortDate(value.toDateTime().date());
    // Binary data has no printable form, so it yields an empty text and counts as empty for the
    // empty function.
    case QMetaType::QByteArray:
      return QString();
    default:
      return value.toString();
  }
}

bool isNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

bool isTrue(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return false;
  // Any nonempty text is true, including '0'; the text is not converted to a number first.
  if (value.typeId() == QMetaType::QString) return !value.toString().isEmpty();
  if (isNumeric(value)) return toNumber(value) != 0;
  if (isDate(value)) return toDate(value).isValid();
  return value.toBool();
}

// Ordinary and no-break spaces are removed so that grouped digits parse: "1 234" is read as 1234.
// Text that is not a number gives 0 instead of an error.
double toNumber(const QVariant& value) {
  if (value.typeId() == QMetaType::QString)
    return parseFloat(value.toString().remove(u' ').remove(QChar(kNoBreakSpace))).value_or(0.0);
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? 1.0 : 0.0;
  return value.toDouble();
}

}  // namespace platform
