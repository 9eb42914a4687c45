/*
 * Keeps each message box request and answers at once; the presenter captures this, so the
 * destructor must take it out.
 */
#include "MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder(MessageBoxRequest::Answer answer) : answer_(answer) {
  setMessageBoxPresenter([this](const MessageBoxRequest& request) {
    boxes_.push_back(request);
    return request.buttons == MessageBoxRequest::Buttons::Ok ? MessageBoxRequest::Answer::Ok : answer_;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { setMessageBoxPresenter({}); }
