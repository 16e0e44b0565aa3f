// Stand-in until the online models are built: the analytics reward model (it will hold one
// pending gold reward for the analytics kit). Created at launch, never freed.
#pragma once

class TalkingDataModel {
public:
    static TalkingDataModel* GetInstance();

private:
    TalkingDataModel();
};
