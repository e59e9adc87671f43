/*
 * Sets the stage for the toolkit tests: a blank sheet and empty sound files are written to a
 * temporary directory, the sheet is loaded, and a silent player stands in for real sound. Members
 * are built before the constructor's body runs, so the directory and the player are there when it
 * needs them. The destructor clears shared state that would otherwise reach the next test.
 */
#pragma once

#include <gmock/gmock.h>

#include "Classes/data/BaseData.h"
#include "Classes/toolkit/AudioManager.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/audio/SilentAudio.h"
#include "engine/files/Files.h"
#include "tests/support/BlankSheet.h"
#include "tests/support/EngineStage.h"
#include "tests/support/LogCapture.h"

/// A running scene and its resource manager, with a small sheet loaded and music and sound on at half volume.
class ToolkitTest : public testing::Test, protected EngineStage {
protected:
    ToolkitTest() {
        engine::files::setSearchPaths({assets.path(), engine::files::bundledAssets()});
        director.textures().setArchiveKey(settings::textureKey);
        // The coin's fractional size lets tests see what is cut off; the hero's 96 by 256 points
        // hold 3 by 8 tiles of 32.
        writeBlankSheet(assets, "sheets/test",
                        {{"coin", {0, 0, 80.9f, 40.5f}},
                         {"grey", {100, 0, 80, 40}},
                         {"btn_ok", {0, 50, 10, 10}},
                         {"hero_3_8", {200, 64, 96, 256}}});
        util.loadSheets("sheets/test.plist");
        for (const char* file : {"music/a.mp3", "music/b.mp3", "sound/tap.mp3"}) assets.write(file, "");

        state.sceneId = SceneId::Home;
        state.currentInfo =
            std::make_shared<Info>(Info{.musicFlg = OnOff::On, .soundFlg = OnOff::On, .musicVol = 5, .soundVol = 5});
    }
    ~ToolkitTest() override {
        AudioManager::deleteInstance();
        BaseData::reset();
        engine::takeMissing();
    }

    const TempDirectory assets;
    const LogCapture log;
    engine::SilentAudio& heard = engine::useSilentAudio();
    BaseData& state = *BaseData::shared();
    ResourceUtil util;
};
