/*
 * Checks the scale factor set in the environment and overwrites an unusable one, so that Qt later
 * reads 1 instead.
 */
#include "platform/ScaleFactorCheck.h"

#include "platform/ElidedText.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace {
const char* const ScaleFactorVariable = "QT_SCALE_FACTOR";
} // namespace

void RefuseUnusableScaleFactor(std::FILE* Warnings) {
    if (!qEnvironmentVariableIsSet(ScaleFactorVariable))
        return;
    const QByteArray value = qgetenv(ScaleFactorVariable);
    bool isNumber = false;
    const double factor = value.trimmed().toDouble(&isNumber);
    // Both ends count as usable: 0.5 and 8 pass, 0.4 does not. A NaN fails both comparisons, so it
    // is replaced too.
    if (isNumber && factor >= MinScaleFactor && factor <= MaxScaleFactor)
        return;
    const QByteArray shown = ElideLongRuns(QString::fromLocal8Bit(value)).toLocal8Bit();
    std::fprintf(Warnings, "cubango: %s=%s is not a scale from %g to %g; using 1\n",
                 ScaleFactorVariable, shown.constData(), MinScaleFactor, MaxScaleFactor);
    std::fflush(Warnings);
    qputenv(ScaleFactorVariable, "1");
}
