#pragma once

#include "mainwindow/options/OptionControl.h"

#include <QPointer>
#include <QWidget>

#include <array>

// The controls of the window's options, one per option control, bound by the pages that own
// them as their forms are built. The options read and write a control through it, never by
// looking for a name among the window's widgets.
class OptionControls {
 public:
  template <class Ui, std::size_t N>
  void bind(Ui& form, const OptionControlBinding<Ui> (&bindings)[N]) {
    for (const OptionControlBinding<Ui>& binding : bindings)
      widgets_[optioncontrols::indexOf(binding.control)] = binding.widget(form);
  }
  // The bound control; throws when its page has not bound it (a page not built, as in a
  // test of one page) or it is gone.
  QWidget* widget(OptionControl control) const;

 private:
  std::array<QPointer<QWidget>, kOptionControlCount> widgets_;
};
