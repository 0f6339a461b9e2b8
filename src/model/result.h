#pragma once
// Outcome of a long operation: exactly one of done, cancelled, or failed with a reason.

#include <QString>

namespace vistrola {

struct OpResult {
    enum Kind { Done, Cancelled, Failed };
    Kind kind = Done;
    QString message;

    static OpResult done() { return {}; }
    static OpResult cancelled() { return {Cancelled, {}}; }
    static OpResult failed(const QString &why) { return {Failed, why}; }

    bool ok() const { return kind == Done; }
    bool isCancelled() const { return kind == Cancelled; }
    bool isFailed() const { return kind == Failed; }
};

} // namespace vistrola
