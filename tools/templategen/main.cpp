// templategen: draws the template pictures and writes them under a
// resources folder, or checks that the files there are up to date.
//
//   templategen --out RESOURCES_DIR     write templates/*.bmp, generated/templates_data.cpp
//                                       and templates.rc
//   templategen --check RESOURCES_DIR   exit 1 and name every file that differs

#include "tools/templategen/generated_files.h"
#include "tools/templategen/template_pictures.h"

int main(int argc, char** argv) {
    return ardwyn::tools::runResourceGenerator("templategen", argc, argv, [] {
        return ardwyn::templategen::generatedFiles(ardwyn::templategen::drawAllTemplates());
    });
}
