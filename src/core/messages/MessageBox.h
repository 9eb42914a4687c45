#pragma once

#include <QString>

#include <functional>

// One modal message box as the catalogues ask for it. The boxes go through one presenter,
// which shows a QMessageBox; tests put a recorder in its place.
struct MessageBoxRequest {
  enum class Icon { Information, Warning, Error, Question, None };
  enum class Buttons { Ok, YesNo };
  enum class Answer { Ok, Yes, No };

  QString caption;
  QString text;
  Icon icon = Icon::Information;
  Buttons buttons = Buttons::Ok;
  Answer defaultButton = Answer::Ok;
};

using MessageBoxPresenter = std::function<MessageBoxRequest::Answer(const MessageBoxRequest&)>;

// Shows the box through the current presenter and returns the user's answer. Safe on any
// thread: a worker's box is shown by the UI thread while the worker waits.
MessageBoxRequest::Answer presentMessageBox(const MessageBoxRequest& request);

// Replaces the presenter; an empty function restores the QMessageBox one.
void setMessageBoxPresenter(MessageBoxPresenter presenter);
