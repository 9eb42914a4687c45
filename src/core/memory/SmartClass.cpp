/*
 * Counts references; the release that reaches zero deletes the object.
 */
#include "core/memory/SmartClass.h"

void ISmartClass::addRef() { ++refCount_; }

void ISmartClass::release() {
  if (--refCount_ == 0) delete this;
}
