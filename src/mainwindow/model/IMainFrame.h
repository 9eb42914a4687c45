#pragma once

// What the pages ask of the main window's frame: its page control and the wait of the
// registers' type-ahead text. The pages reach the frame only through this interface (set in
// the window's data model by the frame), never by the names of its widgets.
class IMainFrame {
 public:
  // Brings the issue tab up as the user shows a page: the frame records it in the page
  // history and refreshes it. Nothing when the tab is shown already.
  virtual void bringIssueTabUp() = 0;
  // Shows the issue tab without the page change being handled (no history, no refresh).
  virtual void showIssueTabQuietly() = 0;
  // The type-ahead text the register grids share is emptied 2000 ms after its first key:
  // starts that wait unless it is running already.
  virtual void startTypeAheadWait() = 0;

 protected:
  ~IMainFrame() = default;
};
