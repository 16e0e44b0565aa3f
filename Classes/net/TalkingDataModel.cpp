#include "net/TalkingDataModel.h"

TalkingDataModel* TalkingDataModel::GetInstance() {
    static TalkingDataModel s_instance;
    return &s_instance;
}
