#pragma once
// The kinds of call the core library reports (1 is a plain video call).

namespace Qor {
namespace Call {

enum call_type_t : int {
    Audio = 0,
    Video = 1,
    AudioConference = 2,
    Qvi = 3,
    VideoConference = 4,
    QviConference = 5,
    VideoShareSending = 6,
    VideoShareReceiving = 7
};

} // namespace Call
} // namespace Qor
