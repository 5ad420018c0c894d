#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/events/EventManager.h"
#include "lobby/shops/IAPBeans.h"

// A shelf of the things that diamonds always buy. It fills itself from the catalogue, and again when that is reloaded.
template <class Item>
class CatalogueShop : public Component {
public:
    Ref<Node> content;

    virtual void SetData() = 0;

    void OnStarted() override {
        SetData();
        EventManager::AddEvent(EventID::INNER_CONFIG_DONE, this, &CatalogueShop::SetData);
    }

    void OnDestroyed() override {
        EventManager::RemoveEvent(EventID::INNER_CONFIG_DONE, this, &CatalogueShop::SetData);
    }

protected:
    // Calls show(item, number, row) for each row of that shelf, counting from 1.
    void Fill(int position, const Template& itemTemplate, auto show) {
        int number = 0;
        for (const InnerShopBean& row : IAPBeans::Instance().innerBeans) {
            if (row.position != position) continue;
            if (++number > std::ssize(items)) {
                items.push_back(content->BuildChild(std::to_string(number), itemTemplate).template Require<Item>());
            }
            show(*items[number - 1], number, row);
        }
    }

private:
    std::vector<Ref<Item>> items;
};
