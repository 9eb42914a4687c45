#pragma once

#include "core/messages/MessageBox.h"

#include <vector>

// Takes the place of the real message boxes while it lives: records every box and answers
// questions with a preset answer.
class MessageBoxRecorder {
 public:
  explicit MessageBoxRecorder(MessageBoxRequest::Answer answer = MessageBoxRequest::Answer::Yes);
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  const std::vector<MessageBoxRequest>& boxes() const { return boxes_; }
  void clear() { boxes_.clear(); }
  // The answer to the questions from now on.
  void setAnswer(MessageBoxRequest::Answer answer) { answer_ = answer; }

 private:
  std::vector<MessageBoxRequest> boxes_;
  MessageBoxRequest::Answer answer_;
};
