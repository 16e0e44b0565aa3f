// The silver reward for a completed microblog share: paid at most once per local calendar day
// (3000 for the first share ever, else 1500, 500 or 1000 by chance), with a bonus for the tenth
// share. The server's time decides the day; draws come from the "shareAwards" random stream.
// It takes the share-purpose time replies of the request layer from its first use on.
#pragma once

class ShareAwards {
public:
    // Which share the result panel started.
    enum ShareKind { SHARE_NONE = 0, SHARE_WEIXIN = 1, SHARE_SINA = 2, SHARE_TENCENT = 3 };

    static ShareAwards* GetInstance();

    void setShareKind(int kind) { m_iShareKind = kind; }
    int getShareKind() const { return m_iShareKind; }

    // The server time (seconds since 1970) after a completed share. A time not after the last
    // rewarded one pays nothing and counts nothing.
    void ShareWeiBoTime(int now);

private:
    // Takes the share-purpose server times of the request layer.
    ShareAwards();

    int m_iShareKind = SHARE_NONE;
};
