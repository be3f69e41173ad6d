#pragma once

#include <initializer_list>

namespace qv {

class App;

// Each registers the screen of the file that it is named after.
void addWholesaler(App& myApp);
void addMyStore(App& myApp);
void addAccounting(App& myApp);
void addProfitChart(App& myApp);
void addSalesResult(App& myApp);
void addSalesData(App& myApp);

inline void addTradeScenes(App& myApp) {
    for (auto add : {addWholesaler, addMyStore, addAccounting, addProfitChart, addSalesResult, addSalesData})
        add(myApp);
}

}  // namespace qv
