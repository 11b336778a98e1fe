// The calls from the interface up into the scenes, installed at start.
#pragma once

void InstallSceneHooks();
