#include "MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder(MessageBoxRequest::Answer answer) {
  setMessageBoxPresenter([this, answer](const MessageBoxRequest& request) {
    boxes_.push_back(request);
    return request.buttons == MessageBoxRequest::Buttons::Ok ? MessageBoxRequest::Answer::Ok : answer;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { setMessageBoxPresenter({}); }
