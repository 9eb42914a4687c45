#pragma once

class MainWindowModel;

// One output run of stored documents through the issue tab: while it lives, the tab is driven
// document by document (no saving, the reopening takes the current row of a selection, the
// parties come from the stored documents) and its own settings are held back. Its end, on
// every path, also when the run was left by an exception, gives the user the tab as it was:
// a new document with the kept texts, ticks, exemption basis and remarks picture, the
// interactive mode, the loaded-from-archive mark cleared and the item-change switch as before.
class ArchiveOutputRun {
 public:
  // Documents keep every setting; a run of service orders leaves the three currency printing
  // ticks as the last order set them.
  enum class Kind { Documents, ServiceOrders };

  explicit ArchiveOutputRun(MainWindowModel& model, Kind kind = Kind::Documents);
  ~ArchiveOutputRun();
  ArchiveOutputRun(const ArchiveOutputRun&) = delete;
  ArchiveOutputRun& operator=(const ArchiveOutputRun&) = delete;

 private:
  void putBack();

  MainWindowModel& model_;
  Kind kind_;
  bool itemEventsWereOn_ = true;
};
