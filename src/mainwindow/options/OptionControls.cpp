/*
 * Looks up a control's slot by its index; a QPointer emptied by its widget's deletion throws like
 * one never bound.
 */
#include "mainwindow/options/OptionControls.h"

#include <stdexcept>
#include <string>

QWidget* OptionControls::widget(OptionControl control) const {
  QWidget* bound = widgets_[optioncontrols::indexOf(control)];
  if (!bound) throw std::runtime_error(std::string("the window has no control ") + optioncontrols::nameOf(control));
  return bound;
}
