#!/usr/bin/env python3
"""Puts the scenes and their tests in sub-folders by the game's areas.

Moves each file of src/scenes/ and tests/scenes/ named in the tables below
from the flat folder into its area's folder with `git mv`, rewrites the
includes and the paths that name the moved files, and points the CMake
lists at the folders. A file in a flat folder that the tables do not name
stops the run before anything changes: give it an area first.

Run from anywhere inside the repository; running it again changes nothing.
    python3 tools/layout/scenes_folders.py
"""
import os
import re
import subprocess
import sys
import textwrap

# The areas, in the order the CMake list names them.
AREAS = ["start", "month", "lessons_jobs", "town", "festival", "training", "status", "fate"]

# src/scenes: file -> area ("" stays at the top: shared by every area).
SRC = {
    # shared
    "CMakeLists.txt": "",
    "reset.cpp": "", "reset.h": "",
    "said_once.cpp": "", "said_once.h": "",
    "scene_steps.h": "",
    # start: title, new-game pages, prologue, story lines
    "title.cpp": "start", "title.h": "start",
    "new_game_pages.cpp": "start",
    "prologue.cpp": "start", "prologue.h": "start",
    "story_lines.cpp": "start",
    # month: game cycle, planner, schedule run and trips, rest, vacation, month end
    "game_cycle.cpp": "month", "game_cycle.h": "month",
    "planner.cpp": "month", "planner.h": "month", "planner_rows.cpp": "month",
    "schedule_cells.h": "month",
    "schedule_run.cpp": "month", "schedule_run.h": "month",
    "schedule_trips.cpp": "month", "schedule_trips.h": "month",
    "rest.cpp": "month", "rest.h": "month",
    "rest_texts.cpp": "month", "rest_texts.h": "month",
    "vacation.cpp": "month",
    "month_end.cpp": "month", "month_end.h": "month",
    # lessons and jobs
    "lessons.cpp": "lessons_jobs", "lessons.h": "lessons_jobs",
    "lesson_ends.cpp": "lessons_jobs",
    "lesson_script.cpp": "lessons_jobs", "lesson_script.h": "lessons_jobs",
    "lesson_shows.cpp": "lessons_jobs", "lesson_shows.h": "lessons_jobs",
    "lesson_work.h": "lessons_jobs",
    "jobs.cpp": "lessons_jobs", "jobs.h": "lessons_jobs",
    "job_script.cpp": "lessons_jobs", "job_script.h": "lessons_jobs",
    "job_shows.cpp": "lessons_jobs",
    "job_work.h": "lessons_jobs",
    # town: shop, talks, rumours, castle
    "shop.cpp": "town", "shop.h": "town",
    "shop_voices.cpp": "town", "shop_voices.h": "town",
    "talk.cpp": "town", "talk.h": "town",
    "rumours.cpp": "town", "rumours.h": "town",
    "rumour_lines.cpp": "town", "rumour_lines.h": "town",
    "castle.cpp": "town", "castle.h": "town",
    "castle_lines.cpp": "town", "castle_lines.h": "town",
    # festival: festival, awards, tournament, bracket, contest
    "festival.cpp": "festival", "festival.h": "festival",
    "festival_awards.cpp": "festival",
    "tournament.cpp": "festival", "tournament.h": "festival",
    "tournament_bout.cpp": "festival",
    "tournament_bracket.h": "festival",
    "bracket.cpp": "festival",
    "contest.cpp": "festival", "contest.h": "festival",
    "contest_buy.cpp": "festival",
    "contest_forecast.cpp": "festival",
    "contest_results.cpp": "festival",
    "contest_votes.cpp": "festival", "contest_votes.h": "festival",
    # training: training, walk, map and grids, battle
    "training.cpp": "training", "training.h": "training",
    "training_state.h": "training",
    "training_texts.cpp": "training", "training_texts.h": "training",
    "training_walk.cpp": "training",
    "adv_map.cpp": "training", "adv_map.h": "training",
    "adv_map_grids.cpp": "training", "adv_map_grids.h": "training",
    "adv_map_state.h": "training",
    "battle.cpp": "training", "battle.h": "training",
    "battle_state.h": "training",
    # status: status menu, dress, save and load
    "status_menu.cpp": "status", "status_menu.h": "status",
    "status_dress.cpp": "status",
    "save_load.cpp": "status", "save_load.h": "status",
    # fate: day of fate
    "day_of_fate.cpp": "fate", "day_of_fate.h": "fate",
}

# tests/scenes: file -> area, the same areas; fixtures shared by several
# areas stay at the top.
TESTS = {
    "scene_fixture.h": "",
    "month_fixture.h": "",
    "ending_fixture.h": "",
    "test_title.cpp": "start",
    "test_prologue.cpp": "start",
    "test_story_lines.cpp": "start",
    "test_game_cycle.cpp": "month",
    "test_rest_month.cpp": "month",
    "test_planner_remarks.cpp": "month",
    "test_vacation.cpp": "month",
    "test_month_end.cpp": "month",
    "activity_fixture.h": "lessons_jobs",
    "test_lessons.cpp": "lessons_jobs",
    "test_lesson_shows.cpp": "lessons_jobs",
    "test_jobs.cpp": "lessons_jobs",
    "test_town.cpp": "town",
    "test_tournament.cpp": "festival",
    "test_contest.cpp": "festival",
    "test_contest_buy.cpp": "festival",
    "test_contest_scene.cpp": "festival",
    "training_fixture.h": "training",
    "map_walker.h": "training",
    "test_training.cpp": "training",
    "test_training_trip.cpp": "training",
    "test_adv_map.cpp": "training",
    "test_adv_map_grids.cpp": "training",
    "test_battle.cpp": "training",
    "test_status_menu.cpp": "status",
    "test_save_load.cpp": "status",
    "test_day_of_fate.cpp": "fate",
    "test_ending_text.cpp": "fate",
    "test_result_sheet.cpp": "fate",
}

# Where includes and paths are rewritten.
TREES = ["src", "tests", "bench", "fuzz", "tools"]
CODE = (".cpp", ".h", ".inc", ".cc", ".hpp")
# Other files that name paths of the scenes.
TEXTS = ["README.md"]

SRC_CMAKE_OLD = "qv_sources(scenes_sources ${CMAKE_CURRENT_SOURCE_DIR})\n"
SRC_CMAKE_NEW = (
    "# One file per scene, in a sub-folder per area of the game; the few\n"
    "# pieces every area shares sit at the top.\n"
    "set(scenes_areas " + " ".join(AREAS) + ")\n"
    "qv_sources(scenes_sources ${CMAKE_CURRENT_SOURCE_DIR})\n"
    "foreach(area ${scenes_areas})\n"
    "  qv_sources(area_sources ${CMAKE_CURRENT_SOURCE_DIR}/${area})\n"
    "  list(APPEND scenes_sources ${area_sources})\n"
    "endforeach()\n"
)
SRC_CMAKE_AREAS = re.compile(r"^set\(scenes_areas [^)]*\)\n", re.M)
TESTS_GLOB_OLD = "file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)"
TESTS_GLOB_NEW = ("# An area's tests may sit in sub-folders by topic, as the scenes' do.\n"
                  "  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp\n"
                  "    ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*/*.cpp)")
README_OLD = "    src/scenes/        qv_scenes (on ui and sound): one file per scene\n"
README_NEW = "\n".join(textwrap.wrap(
    "qv_scenes (on ui and sound): one file per scene, in a sub-folder per area: " +
    ", ".join(AREAS), width=79, initial_indent="    src/scenes/        ",
    subsequent_indent=" " * 23)) + "\n"


def fail(message):
    sys.exit("scenes_folders: " + message)


def git(root, *args):
    subprocess.run(["git", "-C", root, *args], check=True)


def root_dir():
    out = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                         cwd=os.path.dirname(os.path.abspath(__file__)))
    if out.returncode != 0:
        fail("not inside a git repository")
    return out.stdout.strip()


def dest(area, name):
    return area + "/" + name if area else name


def check_tables():
    for table in (SRC, TESTS):
        for area in table.values():
            if area and area not in AREAS:
                fail("area '%s' is not in AREAS" % area)
    for name in set(SRC) & set(TESTS):
        if SRC[name] != TESTS[name] and name != "CMakeLists.txt":
            fail("%s is named in both tables with different areas" % name)


def unknown_files(root, folder, table):
    """Files in the flat folder the table does not name."""
    base = os.path.join(root, folder)
    return sorted(folder + "/" + f for f in os.listdir(base)
                  if os.path.isfile(os.path.join(base, f)) and f not in table)


def move(root, folder, table):
    moved = 0
    for name, area in sorted(table.items()):
        if not area:
            continue
        flat = os.path.join(root, folder, name)
        if not os.path.exists(flat):
            continue
        target = os.path.join(root, folder, area, name)
        if os.path.exists(target):
            fail("%s/%s is both in the flat folder and in %s/" % (folder, name, area))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        git(root, "mv", folder + "/" + name, folder + "/" + area + "/" + name)
        moved += 1
    return moved


def rewrite(path, edit):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
    except UnicodeDecodeError:
        return 0  # not UTF-8 text (Big5 data, pictures): names no paths
    new = edit(path, text)
    if new != text:
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(new)
        return 1
    return 0


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"')


def sort_include_blocks(old, text, touched):
    """Keeps each run of quoted includes that was in order in order after
    its paths were rewritten; a run in an order of its own stays so."""
    old_lines, lines = old.split("\n"), text.split("\n")
    out, block = [], []

    def path(line):
        return INCLUDE.match(line).group(1)

    def flush():
        before = [path(old_lines[i]) for i, _ in block]
        if any(i in touched for i, _ in block) and before == sorted(before):
            block.sort(key=lambda item: path(item[1]))
        out.extend(line for _, line in block)
        block.clear()

    for i, line in enumerate(lines):
        if INCLUDE.match(line):
            block.append((i, line))
        else:
            flush()
            out.append(line)
    flush()
    return "\n".join(out)


def include_editor(root):
    quoted = re.compile(r'^([ \t]*#[ \t]*include[ \t]*")([^"/]+|scenes/[^"/]+)(")', re.M)
    src_scenes = os.path.join(root, "src", "scenes") + os.sep
    tests_scenes = os.path.join(root, "tests", "scenes") + os.sep
    tests = os.path.join(root, "tests") + os.sep

    def edit(path, text):
        touched = set()

        def sub(m):
            new = rewritten(m)
            if new != m.group(0):
                touched.add(text.count("\n", 0, m.start()))
            return new

        def rewritten(m):
            name = m.group(2)
            if name.startswith("scenes/"):
                name = name[len("scenes/"):]
                # "scenes/x" from tests/ names a test file before a source.
                if path.startswith(tests) and name in TESTS:
                    return m.group(1) + "scenes/" + dest(TESTS[name], name) + m.group(3)
                if name in SRC:
                    return m.group(1) + "scenes/" + dest(SRC[name], name) + m.group(3)
                return m.group(0)
            # A bare name resolved beside the including file: only within
            # the folders being split does its meaning change.
            if path.startswith(tests_scenes) and name in TESTS:
                return m.group(1) + "scenes/" + dest(TESTS[name], name) + m.group(3)
            if path.startswith(src_scenes) and name in SRC:
                return m.group(1) + "scenes/" + dest(SRC[name], name) + m.group(3)
            return m.group(0)
        new = quoted.sub(sub, text)
        return sort_include_blocks(text, new, touched) if touched else new
    return edit


def path_editor():
    mention = re.compile(r"\b(src|tests)/scenes/([A-Za-z0-9_.]+\.(?:cpp|h))\b")

    def edit(_path, text):
        def sub(m):
            table = SRC if m.group(1) == "src" else TESTS
            name = m.group(2)
            if name not in table:
                return m.group(0)
            return m.group(1) + "/scenes/" + dest(table[name], name)
        return mention.sub(sub, text)
    return edit


def replace_once(old, new):
    def edit(_path, text):
        return text.replace(old, new, 1) if old in text and new not in text else text
    return edit


def src_cmake_edit(_path, text):
    if SRC_CMAKE_AREAS.search(text):
        return SRC_CMAKE_AREAS.sub("set(scenes_areas " + " ".join(AREAS) + ")\n", text)
    if SRC_CMAKE_OLD not in text:
        fail("src/scenes/CMakeLists.txt: its source list is not the one this script knows")
    text = text.replace("# One file per scene.\n", "", 1)
    return text.replace(SRC_CMAKE_OLD, SRC_CMAKE_NEW, 1)


def tests_cmake_edit(_path, text):
    if TESTS_GLOB_NEW in text:
        return text
    if TESTS_GLOB_OLD not in text:
        fail("tests/CMakeLists.txt: the area tests' glob is not the one this script knows")
    return text.replace(TESTS_GLOB_OLD, TESTS_GLOB_NEW, 1)


def main():
    root = root_dir()
    check_tables()
    unknown = unknown_files(root, "src/scenes", SRC) + unknown_files(root, "tests/scenes", TESTS)
    if unknown:
        fail("no area for:\n  " + "\n  ".join(unknown) +
             "\nadd each to SRC or TESTS in tools/layout/scenes_folders.py and run again")

    moved = move(root, "src/scenes", SRC) + move(root, "tests/scenes", TESTS)

    changed = 0
    includes, paths = include_editor(root), path_editor()
    for tree in TREES:
        for base, dirs, files in os.walk(os.path.join(root, tree)):
            dirs[:] = [d for d in dirs if not d.startswith(".")]
            for f in files:
                path = os.path.join(base, f)
                if f.endswith(CODE):
                    changed += rewrite(path, includes)
                    changed += rewrite(path, paths)
                elif f == "CMakeLists.txt" or f.endswith((".cmake", ".md", ".sh", ".py", ".txt")):
                    if os.path.abspath(path) != os.path.abspath(__file__):
                        changed += rewrite(path, paths)
    for f in TEXTS:
        path = os.path.join(root, f)
        if os.path.exists(path):
            changed += rewrite(path, paths)
    readme = os.path.join(root, "README.md")
    if os.path.exists(readme):
        changed += rewrite(readme, replace_once(README_OLD, README_NEW))
    changed += rewrite(os.path.join(root, "src", "scenes", "CMakeLists.txt"), src_cmake_edit)
    changed += rewrite(os.path.join(root, "tests", "CMakeLists.txt"), tests_cmake_edit)

    print("scenes_folders: %d files moved, %d files rewritten" % (moved, changed))


if __name__ == "__main__":
    main()
