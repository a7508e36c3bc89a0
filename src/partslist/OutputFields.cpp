#include "partslist/OutputFields.h"

#include "partslist/PartsListGrid.h"

#include <algorithm>

namespace ponderix::partslist {

std::vector<std::size_t> chosenOutputFields(std::string_view choice) {
    std::vector<std::size_t> fields;
    for (std::size_t k = 0; k < kOutputFields.size(); ++k)
        if (outputChosen(choice, k)) fields.push_back(k);
    return fields;
}

std::size_t outputColumn(std::size_t k) {
    return static_cast<std::size_t>(gridColumnIndex(kOutputFields[k].key));
}

std::string outputText(const std::vector<std::string>& cells, std::size_t k) {
    const std::size_t column = outputColumn(k);
    std::string text = column < cells.size() ? cells[column] : std::string();
    if (kOutputFields[k].decimalComma) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace ponderix::partslist
