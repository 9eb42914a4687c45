#pragma once

#include "core/memory/Releasable.h"

#include <QColor>
#include <QString>

#include <memory>

class QWidget;
class FocusHighlighter;

// Paints the input field that has the focus in a colour the user chose by its Polish name.
// While the service lives, every edit field and combo box of every window is highlighted
// when it gets the focus and painted back when it loses it (one application-wide watcher);
// windows may also call highlight and restore themselves.
class IColors {
 public:
  virtual void release() = 0;
  // When enabled: the control's background becomes the chosen colour.
  virtual void highlight(QWidget* control) = 0;
  // When enabled: the control's background becomes the window colour again.
  virtual void restore(QWidget* control) = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual void setColor(const QString& name) = 0;
  virtual QColor colorFromName(const QString& name) const = 0;

 protected:
  virtual ~IColors() = default;
};

class Colors final : public IColors {
 public:
  Colors();
  ~Colors() override;

  void release() override;
  void highlight(QWidget* control) override;
  void restore(QWidget* control) override;
  void setEnabled(bool enabled) override;
  void setColor(const QString& name) override;
  QColor colorFromName(const QString& name) const override;

  bool isEnabled() const { return enabled_; }
  QColor color() const { return colour_; }

  // The colour of an input field's background when it is not highlighted.
  static QColor windowColor();

 private:
  QColor colour_;
  bool enabled_ = false;
  std::unique_ptr<FocusHighlighter> watcher_;
};

// The sixteen colour names in the order the settings tab lists them.
const QStringList& colorNames();

// The service with the window colour and highlighting off; it watches the focus of the
// whole application while it lives.
ReleasePtr<IColors> newColors();
