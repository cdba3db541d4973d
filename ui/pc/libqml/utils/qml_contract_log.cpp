/*
 * Defines the logging category once for all files that log to it.
 */
#include "libqml/utils/qml_contract_log.h"

namespace QML {

Q_LOGGING_CATEGORY(qmlContract, "kelo.qml.contract")

} // namespace QML
