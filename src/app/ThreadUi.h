#pragma once

#include <functional>

class QObject;

namespace mvf {

// True on the thread that owns the widgets.
bool NaThreadUi();

// Runs `passo` on the UI thread on behalf of `receptor` and waits until it has run. Called from the
// UI thread itself it runs at once (a blocking hand-off to oneself would never return). When the
// receiver is destroyed before the step runs, the step is dropped and the wait ends. Exceptions
// thrown by the step reach the caller.
void ExecutarNaThreadUi(QObject* receptor, const std::function<void()>& passo);

// Hands `passo` to the UI thread without waiting (notices, log lines); dropped with its receiver.
void PostarNaThreadUi(QObject* receptor, std::function<void()> passo);

} // namespace mvf
