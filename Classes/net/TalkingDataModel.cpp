#include "net/TalkingDataModel.h"

#include "engine/Log.h"

TalkingDataModel::TalkingDataModel() { engine::Log::info("singleton TalkingDataModel created"); }

TalkingDataModel* TalkingDataModel::GetInstance() {
    static TalkingDataModel s_instance;
    return &s_instance;
}
