// The script of rest and vacation.
#include "scenes/month/rest_texts.h"

#include <algorithm>

#include "platform/big5.h"

// [fatigue class - 1][game-year bracket]. The rest scene opens a window
// just cleared with its line, so none begins with a line break.
const char* RestLine(bool start, uint16_t fatigueClass, uint16_t bracket) {
  // Static storage matters here: RestScene keeps the returned pointer in g_msgPtr over several
  // calls. The rows run from cheerful at class 1 to exhausted at class 4.
  static const char* const kStart[4][4] = {
      {B5("今天可以休息嗎？好耶！"), B5("今天可以好好休息了。"), B5("難得休息，放鬆一下。"),
       B5("今天就悠閒地過吧。")},
      {B5("有點累了，想睡午覺。"), B5("有點累了，我想休息一下。"), B5("最近有點累，該休息了。"),
       B5("覺得有點累，想好好休息。")},
      {B5("好累喔‥‥想躺下來。"), B5("好累，我要多休息一下。"), B5("真的累了，讓我休息吧。"),
       B5("這陣子真的好累‥‥")},
      {B5("累得走不動了‥‥"), B5("我累壞了，要好好休息。"), B5("已經累到極點了‥‥"),
       B5("我已經筋疲力盡了‥‥")}};
  // Indexed like the start lines, but by the fatigue that remains after the rest, so the class 4
  // row still complains of being tired.
  static const char* const kEnd[4][4] = {
      {B5("睡得好飽，好有精神！"), B5("好好休息過了，好舒服。"), B5("休息夠了，又有力氣了。"),
       B5("爸爸，我休息夠了。")},
      {B5("精神好多了！"), B5("覺得精神好多了。"), B5("身體輕鬆多了。"), B5("謝謝爸爸讓我休息。")},
      {B5("好像好一點了。"), B5("總算恢復了一些。"), B5("稍微有點力氣了。"), B5("總算喘了一口氣。")},
      {B5("還是好累喔‥‥"), B5("還是覺得好累‥‥"), B5("身體還是好沉重‥‥"),
       B5("我還需要再多休息一下。")}};
  // The class is clamped before 1 is subtracted, so 0 selects the first row instead of wrapping to
  // a huge index; 7 selects the last row.
  const uint16_t c = static_cast<uint16_t>(std::clamp<uint16_t>(fatigueClass, 1, 4) - 1);
  const uint16_t b = std::clamp<uint16_t>(bracket, 0, 3);
  return start ? kStart[c][b] : kEnd[c][b];
}

// RestScene shows this right after the daughter's name, which is why the sentence has no subject
// of its own.
const char* RestPocketMoneyNarration() { return B5("拿了零用錢，出門散散心去了。"); }

// [version: normal, ill, delinquent][place - 1][game-year bracket]
const char* DepartureLine(uint16_t place, uint16_t bracket, uint16_t version) {
  // These lines begin with the @ code, unlike the rest and return lines, because VacationScene has
  // already put the place name into the window.
  static const char* const kDeparture[3][4][4] = {
      {{B5("@春天的花開了，好期待！"), B5("@爸爸，我們去賞花吧！"), B5("@春天出遊，真是好天氣。"),
        B5("@一起去看春天的景色吧。")},
       {B5("@要去海邊嗎？好棒！"), B5("@夏天就是要玩水！"), B5("@好想快點到海邊。"),
        B5("@夏天的旅行，出發吧。")},
       {B5("@去山上撿落葉吧！"), B5("@秋天的山一定很漂亮。"), B5("@去看紅葉吧。"),
        B5("@秋高氣爽，正適合出遊。")},
       {B5("@要去玩雪嗎？好冷喔！"), B5("@我要穿得暖暖的出門！"), B5("@去看雪景吧。"),
        B5("@冬天的旅行也不錯呢。")}},
      {{B5("@咳咳‥‥我也要去看花。"), B5("@身體有點不舒服‥‥"), B5("@雖然不太舒服，還是想去。"),
        B5("@咳‥‥看看花也許會好些。")},
       {B5("@頭暈暈的‥‥"), B5("@咳咳‥‥我沒事的。"), B5("@太陽好大，有點撐不住‥‥"),
        B5("@身體不舒服，不過沒關係。")},
       {B5("@咳咳‥‥好冷喔。"), B5("@好像有點發燒‥‥"), B5("@身體好重‥‥"),
        B5("@咳‥‥山上的空氣，也許會有幫助。")},
       {B5("@鼻子好癢‥‥哈啾！"), B5("@咳咳‥‥好冷‥‥"), B5("@冷得發抖‥‥"),
        B5("@生病了，也想去看雪‥‥")}},
      {{B5("@哼，花有什麼好看的。"), B5("@去就去嘛。"), B5("@哼，隨便啦。"), B5("@賞花？真無聊。")},
       {B5("@海邊？隨便啦。"), B5("@哼，熱死了。"), B5("@要去就快點。"), B5("@真麻煩‥‥")},
       {B5("@爬山？好累喔，真不想去。"), B5("@哼，落葉有什麼好看。"), B5("@去就去嘛。"), B5("@隨便你啦。")},
       {B5("@好冷，不想出門。"), B5("@哼，隨便啦。"), B5("@雪有什麼好玩的。"), B5("@真拿你沒辦法。")}}};
  // Version 2, place 3, bracket 0 reads kDeparture[2][2][0], the sulky line about climbing the
  // mountain. The parameters come in a different order from the table's dimensions, so take care
  // when changing either. Values out of range fall to the nearest row.
  return kDeparture[std::clamp<uint16_t>(version, 0, 2)][std::clamp<uint16_t>(place, 1, 4) - 1][std::clamp<uint16_t>(bracket, 0, 3)];
}

// [place - 1][game-year bracket]. The first line of a window just cleared,
// as the rest lines are.
const char* ReturnLine(uint16_t place, uint16_t bracket) {
  // The rows follow the seasons from spring to winter, the same numbering that ChooseVacation
  // gives the places.
  static const char* const kReturn[4][4] = {
      {B5("春天的旅行真開心！"), B5("春天的旅行真開心。"), B5("看到好多花，真開心。"),
       B5("春天的景色真美。")},
      {B5("玩水好好玩！"), B5("夏天的旅行真開心。"), B5("在海邊玩得好愉快。"), B5("夏天的回憶真美好。")},
      {B5("撿了好多葉子！"), B5("秋天的旅行真開心。"), B5("紅葉好漂亮。"), B5("秋天的山真是美極了。")},
      {B5("雪好好玩！"), B5("冬天的旅行真開心。"), B5("雪景好美喔。"), B5("冬天的旅行也很棒呢。")}};
  // Place 0 is raised to 1 before the subtraction and reads the spring row; a place above 4 reads
  // the winter row.
  return kReturn[std::clamp<uint16_t>(place, 1, 4) - 1][std::clamp<uint16_t>(bracket, 0, 3)];
}
