# The lodge played by a player's taps through the headless game, four ways, and by a random
# player. Each is a Python driver that talks to the game one command at a time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(HS_LODGE_DIR ${CMAKE_CURRENT_LIST_DIR})
foreach(mode straight restart ads seen)
    add_test(NAME Lodge.Walkthrough.${mode}
        COMMAND Python3::Interpreter ${HS_LODGE_DIR}/walkthrough.py
                --binary $<TARGET_FILE:hearthside> --mode ${mode})
    set_tests_properties(Lodge.Walkthrough.${mode} PROPERTIES
        ENVIRONMENT "${HS_TEST_ENVIRONMENT}" TIMEOUT 600)
endforeach()
# Straight through on a phone held sideways and on the smallest phone, each with its safe area:
# the lodge's view is taller than the screen there, and the player drags it to find each tap.
add_test(NAME Lodge.Walkthrough.sideways
    COMMAND Python3::Interpreter ${HS_LODGE_DIR}/walkthrough.py
            --binary $<TARGET_FILE:hearthside> --size 844x390 --insets 47,0,47,21)
add_test(NAME Lodge.Walkthrough.small_phone
    COMMAND Python3::Interpreter ${HS_LODGE_DIR}/walkthrough.py
            --binary $<TARGET_FILE:hearthside> --size 360x640 --insets 0,24,0,0)
set_tests_properties(Lodge.Walkthrough.sideways Lodge.Walkthrough.small_phone PROPERTIES
    ENVIRONMENT "${HS_TEST_ENVIRONMENT}" TIMEOUT 600)
# Straight through once in Japanese, to the clear screen.
add_test(NAME Lodge.Walkthrough.japanese
    COMMAND Python3::Interpreter ${HS_LODGE_DIR}/walkthrough.py
            --binary $<TARGET_FILE:hearthside> --lang ja)
set_tests_properties(Lodge.Walkthrough.japanese PROPERTIES
    ENVIRONMENT "${HS_TEST_ENVIRONMENT}" TIMEOUT 600)
add_test(NAME Lodge.RandomPlayer
    COMMAND Python3::Interpreter ${HS_LODGE_DIR}/random_player.py
            --binary $<TARGET_FILE:hearthside>)
# From a solved lodge, reached by the walkthrough with restarts in the middle of its steps.
add_test(NAME Lodge.RandomPlayer.solved
    COMMAND Python3::Interpreter ${HS_LODGE_DIR}/random_player.py
            --binary $<TARGET_FILE:hearthside> --solved --seed 20270103)
set_tests_properties(Lodge.RandomPlayer Lodge.RandomPlayer.solved PROPERTIES
    ENVIRONMENT "${HS_TEST_ENVIRONMENT}" TIMEOUT 600)
add_test(NAME Lodge.SceneRules COMMAND Python3::Interpreter ${HS_LODGE_DIR}/scene_rules_test.py)
# Where the player acts, the lodge answers: a case a test, each played by taps from a new game.
foreach(case back_door_keeps_the_bath_code wrong_items_are_refused hatch_opens_in_view
             sealed_dials_give_one_prize lantern_says_it_replays key_presses_show
             dial_windows_show_the_marks prizes_show_when_opened opened_fridge_has_a_note
             birds_show_when_tapped fire_lights_in_view charger_seen_where_the_camera_lands
             tent_tongs_are_no_prize set_symbols_keep_their_tiles
             closet_opens_the_door_with_the_lock guitar_keeps_its_strings things_look_as_they_are
             zoom_items_sit_on_the_panel)
    add_test(NAME Lodge.Answers.${case}
        COMMAND Python3::Interpreter ${HS_LODGE_DIR}/lodge_answers_test.py
                --binary $<TARGET_FILE:hearthside> --case ${case})
    set_tests_properties(Lodge.Answers.${case} PROPERTIES
        ENVIRONMENT "${HS_TEST_ENVIRONMENT}" TIMEOUT 300)
endforeach()
# Every viewpoint and every close-up a player's taps open, new, along the walkthrough and
# solved, checked by an id pass: on the reference screen; on the smallest phone, whose
# narrower view brings more of what stands beside a close-up's subject to its edges; and on a
# tablet upright and sideways, whose wider views show more of the room around each subject.
add_test(NAME Lodge.EveryViewSeen
    COMMAND Python3::Interpreter ${HS_LODGE_DIR}/every_view_seen.py
            --binary $<TARGET_FILE:hearthside>)
set(HS_EVERY_VIEW_SEEN_TESTS Lodge.EveryViewSeen)
foreach(size 360x640 768x1024 1024x768)
    add_test(NAME Lodge.EveryViewSeen.${size}
        COMMAND Python3::Interpreter ${HS_LODGE_DIR}/every_view_seen.py
                --binary $<TARGET_FILE:hearthside> --size ${size})
    list(APPEND HS_EVERY_VIEW_SEEN_TESTS Lodge.EveryViewSeen.${size})
endforeach()
set_tests_properties(${HS_EVERY_VIEW_SEEN_TESTS} PROPERTIES
    ENVIRONMENT "${HS_TEST_ENVIRONMENT}" TIMEOUT 600)
# The reviewers' tour, in its three modes at a small size: captures named by what they show.
add_test(NAME Lodge.Tour
    COMMAND Python3::Interpreter ${HS_LODGE_DIR}/tour_test.py --binary $<TARGET_FILE:hearthside>)
set_tests_properties(Lodge.Tour PROPERTIES ENVIRONMENT "${HS_TEST_ENVIRONMENT}" TIMEOUT 300)
