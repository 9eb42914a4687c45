#pragma once

#include <memory>

// Service objects free themselves through their release() operation; owners hold them in a
// ReleasePtr so that the release happens exactly once, also when an exception unwinds.
struct ReleaseDeleter {
  template <class T>
  void operator()(T* object) const {
    if (object) object->release();
  }
};

template <class T>
using ReleasePtr = std::unique_ptr<T, ReleaseDeleter>;
