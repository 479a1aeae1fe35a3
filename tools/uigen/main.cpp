// uigen: draws the user-interface pictures and writes them under a
// resources folder, or checks that the files there are up to date.
//
//   uigen --out RESOURCES_DIR     write ui/*.bmp, ui/*.ico, ui/ui.rc and
//                                 generated/ui_pictures_data.cpp
//   uigen --check RESOURCES_DIR   exit 1 and name every file that differs

#include "tools/uigen/ui_files.h"
#include "tools/uigen/ui_pictures_draw.h"

int main(int argc, char** argv) {
    return ardwyn::tools::runResourceGenerator("uigen", argc, argv, [] {
        return ardwyn::uigen::generatedFiles(ardwyn::uigen::drawUiPictures());
    });
}
