// The employers' script. The pay lines end with the days ("&d") and the
// wage ("&m").
#include "scenes/lessons_jobs/job_script.h"

#include "platform/big5.h"

namespace jobscript {

// Lines every employer's scene shares.
const char* const kArrives = B5("&n來到了工作的地方。");
// Printed once the player has answered the greeting.
const char* const kStartsWork = B5("&n開始努力地工作。");
// JobMistake prints this before it rolls which mistake happened, so the wording has to fit all six
// lines of kSlips.
const char* const kSlipsUp = B5("&n好像出了差錯‥‥");
// Mistake m is read from column kFirstMistake + m - 1: mistake 1 gives kSlips[0] from column 6,
// mistake 6 gives kSlips[5] from column 11. Voices are counted from the same m, so reordering the
// lines would pair them with the wrong voices.
const char* const kSlips[6] = {B5("「啊！打翻了‥‥」"), B5("「哎呀，弄錯了‥‥」"), B5("「對、對不起！」"),
                               B5("「糟糕，忘記了‥‥」"), B5("「好痛‥‥跌倒了‥‥」"), B5("「嗚‥‥又被罵了‥‥」")};
// The days named are the successful ones, not the planned ones.
const char* const kPay = B5("「辛苦了。&d天的工資，一共&m元。」");
// Replaces kPay as soon as the period had one mistake.
const char* const kPayAfterSlips = B5("「下次要更小心喔。&d天的工資，一共&m元。」");

// A row must give its 14 strings in the order of the column enum; one left out would shift the
// rest and leave a null pointer in the last column. The row order is shared with kVoiceBase,
// kPortraits and kDelinquentLines. The shared lines stand above the table because their pointers
// are copied in when it is initialised.
const char* const kScript[12][kColumns] = {
    {B5("農場主人"), kArrives,
     B5("「來幫忙的嗎？牲畜可是很會鬧的喔。」"),
     B5("「今天也拜託妳了。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("洗衣店老闆娘"), kArrives,
     B5("「歡迎，衣服堆得跟山一樣高呢。」"),
     B5("「來得正好，今天的衣服也不少。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("旅館老闆"), kArrives,
     B5("「要把客房打掃乾淨喔。」"),
     B5("「今天的客人很多，要好好做喔。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("教會修女"), kArrives,
     B5("「有人陪孩子們，他們會很高興。」"),
     B5("「又來幫忙了？謝謝妳。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("伐木場工頭"), kArrives,
     B5("「這裡的工作很辛苦，撐得住嗎？」"),
     B5("「來了啊，斧頭在那邊。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("貴族夫人"), kArrives,
     B5("「請好好教孩子們讀書。」"),
     B5("「孩子們在等妳呢。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("酒館老闆娘"), kArrives,
     B5("「笑容最重要，客人都喜歡笑臉。」"),
     B5("「今晚也要招呼客人喔。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("賭場老闆"), kArrives,
     B5("「在這裡，看到什麼都別說出去。」"),
     B5("「來了啊，客人正在等著妳跑腿呢。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("書店老闆"), kArrives,
     B5("「書要照順序排好喔。」"),
     B5("「有新書，幫我整理吧。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("裁縫師傅"), kArrives,
     B5("「針線活要細心才行。」"),
     B5("「今天有很多衣服要縫。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("石匠工頭"), kArrives,
     B5("「石頭很重，可別受傷。」"),
     B5("「來得好，今天有很多石頭要搬。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
    {B5("宮廷女官長"), kArrives,
     B5("「在宮廷裡，禮儀比什麼都重要。」"),
     B5("「今天也要好好服侍喔。」"),
     kStartsWork, kSlipsUp, kSlips[0], kSlips[1], kSlips[2], kSlips[3], kSlips[4], kSlips[5],
     kPay, kPayAfterSlips},
};

// Jobs 4, 7 and 8 take her on anyway; the others turn her away.
const char* const kTurnedAway = B5("「像妳這樣的不良少女，我們這裡不需要。」");
// This is the text alone. AcceptsDelinquent decides the refusal, so its job list and the welcoming
// entries here must change together.
const char* const kDelinquentLines[12] = {
    kTurnedAway, kTurnedAway, kTurnedAway,
    B5("「孩子，教會的門永遠為妳開著。來，一起幫忙吧。」"),
    kTurnedAway, kTurnedAway,
    B5("「這裡不問來歷，好好做就是了。」"),
    B5("「不良少女？正好，這裡沒人會多問。」"),
    kTurnedAway, kTurnedAway, kTurnedAway, kTurnedAway,
};

}  // namespace jobscript
