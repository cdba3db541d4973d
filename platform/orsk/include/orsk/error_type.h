#pragma once
// Kinds of screen-share failure reported with an error code by the share session.

#include <QMetaType>

namespace OrskClient {

enum ErrorType {
    StartError = 0, // the share could not be started
    ConnectError = 1, // the share session could not be reached (409: already in the share elsewhere)
    InitiateError = 2 // the share could not be initiated
};

} // namespace OrskClient

Q_DECLARE_METATYPE(OrskClient::ErrorType)
