#pragma once
// The meeting-room screen's error banner: only whether calls and chat are available, in texts
// written for a shared room. The desktop client's other banners never show here.

#include "Models/error_info_model.h"

namespace Models {

class ConfRoomErrorInfoModel : public ErrorInfoModel
{
    Q_OBJECT
public:
    using ErrorInfoModel::ErrorInfoModel;

    void fillErrorInfo(ErrorInfo& info) override;
    void addData(const ErrorInfo& info) override;
};

} // namespace Models
