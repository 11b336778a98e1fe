// The prologue: five picture pages over which batches of narrated lines
// appear and are held for reading; and the backdrop of the naming scene.
#include "scenes/start/prologue.h"

#include <vector>

#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/blend_tables.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/planes.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/scene_steps.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "ui/name_entry.h"

namespace {

// Each batch is a set of lines that stand on the screen together and are cleared together.
struct Page {
  std::vector<std::vector<const char*>> batches;
};

// Our own narration; "＄＄＄" is the daughter's given name.
const Page kPages[4] = {
    {{{"那是一個戰火連綿的時代。", "王國的勇者擊退了魔王的大軍。"},
      {"戰爭結束了，", "勇者卸下了鎧甲。"},
      {"在回鄉的路上，", "他遇見了一個失去家人的女孩。", "她只有十歲。"}}},
    {{{"勇者決定收養她。"},
      {"他用國王賞賜的金幣，", "在王都的一角買下了小屋，", "開始了父女兩人的生活。"},
      {"從今天起，", "他就是這孩子的父親了。"}}},
    {{{"女孩怯生生地抬起頭來。", "「請問‥‥我該怎麼稱呼您？」"},
      {"「叫我父親就好。」", "勇者笑著摸了摸她的頭。", "「妳的名字是‥‥」"},
      {"「我叫＄＄＄。」", "女孩小聲地回答。", "「以後就麻煩您了。」", "她深深地鞠了一個躬。"},
      {"「好名字。」"},
      {"「父親，", "我會努力的。」"},
      {"勇者點了點頭。"},
      {"「要健健康康地長大喔。」", "「嗯！」"},
      {"那一天，"},
      {"＄＄＄第一次露出了笑容。", "「我會成為了不起的人！」"},
      {"八年的時光，", "將決定她的未來。", "是成為女王，", "還是平凡的農婦？"},
      {"一切都掌握在父親的手中。"},
      {"就這樣，", "父女兩人的故事，", "開始了。"}}},
    {{{"＄＄＄十歲的春天。", "新的生活開始了。"}, {"‥‥‥‥"}}},
};
// Page 3 speaks with its second, fourth, sixth, eighth and tenth batches.
uint32_t BatchVoice(size_t page, size_t batch) {
  // Batches count from 0 here, so 1, 3, 5, 7 and 9 give voices 1 to 5; 0 means the batch has no
  // voice.
  if (page != 2 || batch % 2 == 0 || batch > 9) return 0;
  return static_cast<uint32_t>(batch / 2 + 1);
}

// Shared by the prologue and the naming backdrop, each with its own step and its own saved fade
// delay.
struct Run {
  uint32_t step = 0;       // of RunPrologue
  // 0..3 index kPages, 4 is the closing page, 5 means all are over.
  size_t page = 0;         // 0..5
  uint32_t pageStep = 0;   // of the page's opening and its batches
  size_t batch = 0;
  uint32_t batchStep = 0;
  uint16_t savedFadeDelay = 0;
  uint32_t rounds = 0, ticks = 0;
  uint16_t namingSavedDelay = 0;
  uint32_t namingStep = 0;
  // One slot serves every fade, since they run one after another and each leaves it at 0 when
  // done.
  uint32_t fadeSub = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

void StartWait(uint32_t ticks) { SetWaitTicks(ticks); }

// Runs the batches of a page in turn: lines, hold, clear, pause. 1 when
// the last batch's pause is over.
uint32_t RunBatches(size_t page) {
  // There are only four entries, so page must be 0..3; RunProloguePages sends page 4 elsewhere.
  const Page& p = kPages[page];
  // Looping lets the next batch appear in the same call in which the pause before it ends.
  for (;;) {
    if (g_run.batch >= p.batches.size()) return 1;
    const std::vector<const char*>& lines = p.batches[g_run.batch];
    switch (g_run.batchStep) {
      case 0:
        if (page == 0 && g_run.batch == 0) PutStoryCelMasked();
        for (size_t i = 0; i < lines.size(); ++i)
          PutStoryLineAt(static_cast<uint16_t>(i), plat::Big5Literal(lines[i]));
        if (uint32_t v = BatchVoice(page, g_run.batch)) PlayVoice(v);
        // Started after the whole batch is printed, because the hold is gathered from the printed
        // lines.
        StartLineHold();
        g_run.batchStep = 1;
        return 0;
      case 1:
        if (!IsStoryWaitOver()) return 0;
        ProloguePageTexts(5);
        if (BatchVoice(page, g_run.batch)) PlayVoice(0);
        // Wipes the text band by copying the same rectangle from the backup page. If either page
        // is missing the copy is left out, but the band is still marked dirty.
        if (uint8_t* back = BackBuffer())
          if (const uint8_t* backup = BackupPage()) CopyScreenRectXY(back, backup, 100, 450, 712, 550);
        AddDirty(100, 450, 712, 550);
        g_run.batchStep = 2;
        [[fallthrough]];
      case 2:
        if (!WaitStoryPause()) return 0;
        g_run.batchStep = 0;
        ++g_run.batch;
        continue;
      default:
        g_run.batchStep = 0;
        return 0;
    }
  }
}

uint32_t Fade(bool in, uint32_t* sub) { return scene::Fade(in, *sub); }

// The opening of each page, as a sequence of steps; 1 when it is done.
uint32_t RunOpening(size_t page) {
  // Each opening keeps its place in pageStep, so it resumes there on the next call; pages without
  // waits finish in one call.
  uint32_t& s = g_run.pageStep;
  switch (page) {
    case 0:
      switch (s) {
        case 0: StartWait(30); s = 1; return 0;
        case 1:
          if (!IsWaitOver()) return 0;
          ResetPaletteTone();
          s = 2;
          [[fallthrough]];
        case 2:
          // The pictures and texts change between the fade out and the fade in. StepFadeOut is not
          // called again once it reports the end, because s moves on.
          if (!Fade(false, &g_run.fadeSub)) return 0;
          PutOpeningCels();
          LoadPicKind(0, 0, 0, 0, 17);
          LoadPicKind(0, 0, 0, 0, 18);
          ClearScreenBlack();
          ProloguePageTexts(4);
          ChangeMusic(1);
          s = 3;
          [[fallthrough]];
        case 3:
          if (!Fade(true, &g_run.fadeSub)) return 0;
          return 1;
      }
      return 1;
    case 1:
      SetPaletteMorphDelay(3);
      StartPaletteMorph(1, 2);
      PutStoryCelMasked();
      // The pictures 60 and 59 pulse: their fade's own slot (0), which the
      // frame dispatcher steps; slot 1 belongs to the last page's fade.
      SetEffectSlot(1, 0);
      LoadPicKind(1, 0, 0, 0, 97);
      return 1;
    case 2:
      switch (s) {
        case 0:
          LoadPicKind(0, 0, 0, 0, 20);
          ChangeMusic(1001);
          s = 1;
          [[fallthrough]];
        case 1:
          if (!Fade(false, &g_run.fadeSub)) return 0;
          s = 2;
          [[fallthrough]];
        case 2:
          if (!Fade(true, &g_run.fadeSub)) return 0;
          // This music change waits for the fade in to end, unlike the one in step 0, which comes
          // before the fade out.
          ChangeMusic(2);
          return 1;
      }
      return 1;
    case 3:
      switch (s) {
        case 0:
          LoadPicKind(0, 0, 0, 0, 21);
          s = 1;
          [[fallthrough]];
        case 1:
          if (!Fade(false, &g_run.fadeSub)) return 0;
          PutStoryCel();
          s = 2;
          [[fallthrough]];
        case 2:
          // The fade's own result ends the opening: 0 while it runs, 1 when it is over.
          return Fade(true, &g_run.fadeSub);
      }
      return 1;
    default:
      return 1;
  }
}

// The last page: the closing picture, the texts freed, and the palette
// brought over to its last group in four slow rounds.
uint32_t RunLastPage() {
  // This page has no batches, so pageStep alone carries it through. Steps 5 and 6 form the loop of
  // rounds, and step 7 is the final wait.
  uint32_t& s = g_run.pageStep;
  for (;;) {
    switch (s) {
      case 0:
        LoadPicKind(0, 0, 0, 0, 22);
        StartWait(120);
        s = 1;
        return 0;
      case 1:
        if (!IsWaitOver()) return 0;
        ProloguePageTexts(6);
        s = 2;
        [[fallthrough]];
      case 2:
        if (!WaitStoryPause()) return 0;
        s = 3;
        [[fallthrough]];
      case 3:
        if (!Fade(false, &g_run.fadeSub)) return 0;
        s = 4;
        [[fallthrough]];
      case 4:
        if (!Fade(true, &g_run.fadeSub)) return 0;
        LoadPicKind(1, 0, 0, 0, 22);
        SetEffectSlot(1, 1);
        g_run.rounds = 0;
        s = 5;
        [[fallthrough]];
      case 5:
        // After four rounds of 22 advances, 88 in all, the picture is held for 600 ticks.
        if (g_run.rounds >= 4) {
          StartWait(600);
          s = 7;
          return 0;
        }
        // Every round starts the morph anew and counts its advances from 0.
        StartPaletteMorph(1, 2);
        g_run.ticks = 0;
        s = 6;
        [[fallthrough]];
      case 6:
        // From the second advance on, this waits out the single tick set below, so each call makes
        // at most one advance.
        if (!IsWaitOver()) return 0;
        if (g_run.ticks >= 22) {
          ++g_run.rounds;
          s = 5;
          // Goes back to step 5 at once, which either begins the next round or starts the final
          // hold.
          continue;
        }
        AdvancePaletteMorph();
        ++g_run.ticks;
        StartWait(1);
        return 0;
      case 7:
        return IsWaitOver() ? 1 : 0;
      default:
        return 1;
    }
  }
}

// Runs each page as opening, then batches, and returns 0 whenever a part has to wait. A finished
// page leads into the next within the same call.
uint32_t RunProloguePages() {
  while (g_run.page < 5) {
    if (g_run.page == 4) {
      if (!RunLastPage()) return 0;
    } else {
      // The opening runs only before the first batch has begun. No opening uses step 99, so it can
      // mark that the opening is done.
      if (g_run.batch == 0 && g_run.batchStep == 0 && g_run.pageStep != 99) {
        if (!RunOpening(g_run.page)) return 0;
        g_run.pageStep = 99;  // the opening is over
      }
      if (!RunBatches(g_run.page)) return 0;
    }
    ++g_run.page;
    // All three go back to 0 together; a leftover 99 would make the next page skip its opening.
    g_run.pageStep = 0;
    g_run.batch = 0;
    g_run.batchStep = 0;
  }
  return 1;
}

}  // namespace

uint32_t RunPrologue() {
  if (g_run.step == 0) {
    // Clears the naming fields as well, so a naming scene in progress would lose its step and
    // saved delay. It has to come before the fade delay is saved, or it would wipe that too.
    g_run = {};
    g_run.savedFadeDelay = g_fadeDelay;
    g_fadeDelay = 2;
    SelectLinePacing(1);
    LoadNameBuffers();
    g_run.step = 1;
  }
  if (!RunProloguePages()) return 0;
  // All 16 palette slots are unlocked on the way out.
  for (int slot = 0; slot < 16; ++slot) SetPaletteSlotLock(slot, 0);
  g_fadeDelay = g_run.savedFadeDelay;
  // Lets a later call begin the prologue from the first page.
  g_run.step = 0;
  return 1;
}

// Sets up the backdrop on the first call, then passes each call on to NamingScene until it returns
// something other than 0, which becomes the result here.
uint32_t RunNamingBackdrop(uint32_t mode) {
  if (g_run.namingStep == 0) {
    g_run.namingSavedDelay = g_fadeDelay;
    g_fadeDelay = 2;
    // Mode 1 keeps the palette tone as it stands.
    if (mode != 1) ResetPaletteTone();
    if (g_screen) {
      RECT r;
      // The plain fill covers the whole 800 by 600 page, so it must come before the layered scene
      // is drawn. Without a screen only the fill is left out.
      FillRect(g_screen->pixels[kSurfBack], SetRect(&r, 0, 0, 800, 600), 80, 50, 180);
      AddDirty(0, 0, 800, 600);
    }
    DrawLayeredSceneA();
    g_run.namingStep = 1;
  }
  const uint32_t r = NamingScene(mode);
  if (r == 0) return 0;
  // The fade delay stays at 2 through all the calls and is put back only when the scene ends.
  g_fadeDelay = g_run.namingSavedDelay;
  g_run.namingStep = 0;
  return r;
}
