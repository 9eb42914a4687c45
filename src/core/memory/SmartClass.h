#pragma once

#include <cstdint>
#include <utility>

// Intrusive reference count shared by records and document parts that several owners hold
// at once. The creator holds the first reference; the last release deletes the object.
// The count is a plain 16-bit integer: these objects live on the UI thread only.
class ISmartClass {
 public:
  ISmartClass() = default;
  // A copy is a new object with its own single reference.
  ISmartClass(const ISmartClass&) {}
  ISmartClass& operator=(const ISmartClass&) { return *this; }

  void addRef();
  void release();

 protected:
  virtual ~ISmartClass() = default;

 private:
  std::uint16_t refCount_ = 1;
};

// Holds one reference to an ISmartClass object and releases it when it goes away.
template <class T>
class SmartRef {
 public:
  SmartRef() = default;
  // Takes over a reference the caller already holds (a freshly created object).
  static SmartRef adopt(T* object) {
    SmartRef ref;
    ref.object_ = object;
    return ref;
  }
  // Adds a reference of its own to an object someone else holds.
  static SmartRef share(T* object) {
    if (object) object->addRef();
    return adopt(object);
  }
  SmartRef(const SmartRef& other) : object_(other.object_) {
    if (object_) object_->addRef();
  }
  SmartRef(SmartRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  SmartRef& operator=(SmartRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~SmartRef() {
    if (object_) object_->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};
