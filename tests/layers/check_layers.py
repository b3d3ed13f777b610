#!/usr/bin/env python3
"""Checks that an include running up the kit's layers does not compile.

Usage: check_layers.py SOURCE_ROOT BUILD_DIR

Each row of PROBES names a real source, the layer it belongs to and a header of a
layer above it (or of the component, or of the test seams), or a program's source
and a header private to the component. The source is copied
into a scratch folder twice: as it is, and with the wrong-way include at its top.
Both copies are compiled with the very command the build uses for the source (from
BUILD_DIR/compile_commands.json), checked for syntax only. The plain copy must
compile, so that a probe cannot pass by being broken; the other must fail because
the header is not found. Exits 1 naming each probe that does not hold.
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

# (name, source, the include that runs the wrong way)
PROBES = [
    ('support_sees_no_window', 'kit/support/Rect.cpp', '<Window.h>'),
    ('support_sees_no_kernel', 'kit/support/List.cpp', '<OS.h>'),
    ('support_sees_no_component', 'kit/support/Region.cpp', '<tabulon/Tabulon.h>'),
    ('kernel_sees_no_looper', 'kit/kernel/Thread.cpp', '<Looper.h>'),
    ('display_sees_no_interface_defs', 'kit/display/HeadlessDisplay.cpp',
     '<InterfaceDefs.h>'),
    ('display_sees_no_cursor_class', 'kit/display/Display.cpp', '<Cursor.h>'),
    ('display_sees_no_input_state', 'kit/display/Display.cpp', '"InputState.h"'),
    ('app_sees_no_window', 'kit/app/Application.cpp', '<Window.h>'),
    ('app_sees_no_list_view', 'kit/app/Looper.cpp', '<ListView.h>'),
    ('app_sees_no_bitmap', 'kit/app/Message.cpp', '<Bitmap.h>'),
    ('graphics_sees_no_view', 'kit/graphics/Painter.cpp', '<View.h>'),
    ('graphics_sees_no_looper', 'kit/graphics/Bitmap.cpp', '<Looper.h>'),
    ('graphics_sees_no_window_state', 'kit/graphics/Font.cpp', '"WindowState.h"'),
    ('interface_sees_no_component', 'kit/interface/Window.cpp', '<tabulon/Tabulon.h>'),
    ('interface_sees_no_test_seams', 'kit/interface/View.cpp', '<KitTesting.h>'),
    ('interface_sees_no_tools', 'kit/interface/ListView.cpp', '<KitTools.h>'),
    ('component_support_sees_no_list', 'support/BetterScrollView.cpp', '<Tabulon.h>'),
    ('component_support_sees_no_mirror', 'support/MouseWatcher.cpp',
     '<tabulon/Tabulon.h>'),
    # A program sees the component's public face, not the list's machinery.
    ('program_sees_no_list_machinery', 'examples/FileBrowser/FileRow.cpp',
     '"TBNToolTips.h"'),
    ('program_sees_no_private_mirror', 'examples/ListExample.cpp',
     '<tabulon/TBNHeaderMenu.h>'),
]

# Options that name the build's output files; a syntax check writes none.
OUTPUT_OPTIONS = {'-o', '-MF', '-MT', '-MQ'}
OUTPUT_FLAGS = {'-c', '-MD', '-MMD'}


def compile_commands(build_dir):
    """The build's compile command of each source, by its absolute path."""
    with open(os.path.join(build_dir, 'compile_commands.json')) as f:
        entries = json.load(f)
    commands = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
        words = entry.get('arguments') or shlex.split(entry['command'])
        commands[path] = (entry['directory'], words)
    return commands


def syntax_check(directory, words, source, copy):
    """Runs the command on the copy instead of the source; (status, messages)."""
    command = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word in OUTPUT_OPTIONS:
            skip = True
        elif word in OUTPUT_FLAGS:
            pass
        elif os.path.normpath(os.path.join(directory, word)) == source:
            pass
        else:
            command.append(word)
    command += ['-fsyntax-only', copy]
    run = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, universal_newlines=True)
    return run.returncode, run.stdout


def header_missing(messages, include):
    name = include[1:-1]
    return ("%s: No such file or directory" % name in messages
            or "'%s' file not found" % name in messages)


def main():
    root, build_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    commands = compile_commands(build_dir)
    faults = []
    with tempfile.TemporaryDirectory(prefix='layers.') as scratch:
        for name, relative, include in PROBES:
            source = os.path.normpath(os.path.join(root, relative))
            if source not in commands:
                faults.append('%s: the build does not compile %s' % (name, relative))
                continue
            directory, words = commands[source]
            text = open(source).read()
            folder = os.path.join(scratch, name)
            os.mkdir(folder)
            plain = os.path.join(folder, 'plain_' + os.path.basename(source))
            wrong = os.path.join(folder, os.path.basename(source))
            with open(plain, 'w') as f:
                f.write(text)
            with open(wrong, 'w') as f:
                f.write('#include %s\n' % include + text)
            status, messages = syntax_check(directory, words, source, plain)
            if status != 0:
                faults.append('%s: the copy of %s does not compile as it is:\n%s'
                              % (name, relative, messages))
                continue
            status, messages = syntax_check(directory, words, source, wrong)
            if status == 0:
                faults.append('%s: %s compiles with #include %s'
                              % (name, relative, include))
            elif not header_missing(messages, include):
                faults.append('%s: %s with #include %s fails for another reason:\n%s'
                              % (name, relative, include, messages))
            else:
                print('%s: %s cannot include %s' % (name, relative, include))
    for fault in faults:
        print('FAULT ' + fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
