/*
 * The hook set on construction holds a pointer to this object, so copying is deleted and the
 * destructor takes the hook out. Kinds and Texts grow together, one entry each per box, under the
 * same index.
 */
#pragma once
// Records every message box instead of showing it, and answers Answer.

#include "platform/MessageBox.h"

#include <string>
#include <vector>

struct TBoxRecorder {
    explicit TBoxRecorder(TMessageAnswer Answer = TMessageAnswer::maOK) {
        SetMessageBoxHook(
            [this, Answer](TMessageKind Kind, const std::string&, const std::string& Text) {
                Kinds.push_back(Kind);
                Texts.push_back(Text);
                return Answer;
            });
    }
    ~TBoxRecorder() { SetMessageBoxHook({}); }
    TBoxRecorder(const TBoxRecorder&) = delete;
    TBoxRecorder& operator=(const TBoxRecorder&) = delete;
    std::vector<TMessageKind> Kinds;
    std::vector<std::string> Texts;
};
